#pragma once
// The demonstration program's main form: a memo of sample markup, a button that
// hands the memo's lines to the box and builds its page, and a button that
// ends the program.
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/controls/button.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/controls/memo.h>

class TForm1 : public scrivet::TForm {
public:
    using scrivet::TForm::TForm;

    scrivet::TMemo* Memo1 = nullptr;
    scrivet::TButton* Button1 = nullptr;
    scrivet::TButton* Button2 = nullptr;
    scrivet::TScrivet* Scrivet1 = nullptr;

    void Button2Click(scrivet::TComponent* Sender);
    void Button1Click(scrivet::TComponent* Sender);
};

extern TForm1* Form1;
