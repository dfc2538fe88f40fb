#pragma once
// The help viewer's window: a page of markup in a Scrivet box, with buttons to
// load the page again and to close. A word naming another page file beside the
// current one (for instance "markup.txt") opens that page when clicked; Previous
// and Next step through the page's entry points.
#include <string>

#include <scrivet/component/scrivet.h>
#include <scrivet/platform/controls/button.h>
#include <scrivet/platform/controls/form.h>

class THelpViewer : public scrivet::TForm {
public:
    explicit THelpViewer(scrivet::TComponent* owner);

    // Shows the page in a file; a file that does not read leaves a page saying so.
    void OpenPage(const std::string& fileName);
    const std::string& PageName() const { return pageName_; }

    scrivet::TScrivet* Box = nullptr;

private:
    void WordClicked(const std::string& word);
    // Scrolls to the entry point that many steps away from the current one, when
    // the page has it.
    void StepEntryPoint(int step);
    int EntryPointCount() const;

    scrivet::TButton* reload_ = nullptr;
    scrivet::TButton* previous_ = nullptr;
    scrivet::TButton* next_ = nullptr;
    scrivet::TButton* close_ = nullptr;
    std::string pageName_;
    int currentEntry_ = 0;
};
