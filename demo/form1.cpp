#include "demo/form1.h"

#include <scrivet/component/scrivet_properties.h>
#include "demo/form1_description.h"
#include <scrivet/platform/forms/properties.h>

using namespace scrivet;

TForm1* Form1 = nullptr;

namespace {
// Initialising this constant runs the registration before main creates the form.
const bool registered = [] {
    RegisterScrivetClass();
    RegisterClass(TClassBuilder<TForm1>("TForm1", ClassOf<TForm>())
                      .Field("Memo1", &TForm1::Memo1)
                      .Field("Button1", &TForm1::Button1)
                      .Field("Button2", &TForm1::Button2)
                      .Field("Scrivet1", &TForm1::Scrivet1)
                      .Method("Button2Click", &TForm1::Button2Click)
                      .Method("Button1Click", &TForm1::Button1Click)
                      .Description(Form1Description)
                      .Build());
    return true;
}();
}  // namespace

void TForm1::Button2Click(TComponent*) { Close(); }

void TForm1::Button1Click(TComponent*)
{
    // A description read from elsewhere may lack either control.
    if (!Memo1 || !Scrivet1) return;
    // Clearing first makes a second press replace the page instead of adding to it.
    Scrivet1->Lines().Clear();
    for (int i = 0; i < Memo1->Lines().Count(); ++i) Scrivet1->Lines().Add(Memo1->Lines()[i]);
    Scrivet1->SetContents();
}
