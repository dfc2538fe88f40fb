// A first host: one form filled by one box that shows a page of markup, flowed
// again when the form is resized. Pressing a word prints it. With --screenshot
// FILE it writes a picture of the form and ends.
#include <cstdio>
#include <string>

#include <scrivet/component/glyph_folder.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/storage/files.h>

using namespace scrivet;

int main(int argc, char** argv)
{
    TApplication app(argc, argv);  // first: starts the toolkit
    TForm* form = nullptr;
    app.CreateForm(form);          // the first form is the main form
    form->SetCaption("A first host");
    form->SetBounds(100, 100, 420, 200);

    auto* box = new TScrivet(form);  // owned, and freed, by the form
    box->SetParent(form);
    box->SetAlign(alClient);  // fills the form, and follows its size
    // A new size flows the page again: the words wrap at the new width.
    box->SetOnResize([box](TComponent*) { box->SetContents(); });
    // An icon's glyph ("sound", "hidden") is looked up in the current folder;
    // one that is not there comes from the package's glyph folder.
    box->SetFullBMPPathPrompt([](TComponent* sender, std::string& FileName) {
        if (dynamic_cast<TSIIcon*>(sender) && !FileExists(FileName)) FileName = InstalledGlyphFolder() + "/" + FileName;
    });
    box->Lines().Add("Hello from a {fontstyle=b} first{fontstyle=n} host.");
    box->Lines().Add("{drawline}");
    box->Lines().Add("Press a word and it is printed. {sound=bell.wav} A sound icon.");
    box->SetOnWordClick([](TComponent*, TMouseButton, TShiftState, int, int, const std::string& word) {
        std::printf("%s\n", word.c_str());
    });
    box->SetContents();  // builds the page; again after every change of Lines

    if (argc == 3 && std::string(argv[1]) == "--screenshot") {
        form->Show();
        app.ProcessMessages();
        const bool written = form->SaveScreenshot(argv[2]);
        std::printf("%d controls on the page; %s %s; glyphs from %s\n", box->ControlCount(),
                    written ? "wrote" : "cannot write", argv[2], InstalledGlyphFolder().c_str());
        return written ? 0 : 1;
    }
    app.Run();  // until the form closes
    return 0;
}
