#pragma once
// The demonstration program's main form: a memo of sample markup, a button that
// hands the memo's lines to the box and builds its page, and a button that
// ends the program.
#include "component/scrivet.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/memo.h"

class TForm1 : public TForm {
public:
    using TForm::TForm;

    TMemo* Memo1 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TScrivet* Scrivet1 = nullptr;

    void Button2Click(TComponent* Sender);
    void Button1Click(TComponent* Sender);
};

extern TForm1* Form1;
