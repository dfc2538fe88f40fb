#pragma once
// The help viewer's window: a page of markup in a Scrivet box, with buttons to
// load the page again and to close. A word naming another page file beside the
// current one (for instance "markup.txt") opens that page when clicked; Previous
// and Next step through the page's entry points.
#include <string>

#include "component/scrivet.h"
#include "platform/button.h"
#include "platform/form.h"

class THelpViewer : public TForm {
public:
    explicit THelpViewer(TComponent* owner);

    // Shows the page in a file; a file that does not read leaves a page saying so.
    void OpenPage(const std::string& fileName);
    const std::string& PageName() const { return pageName_; }

    TScrivet* Box = nullptr;

private:
    void WordClicked(const std::string& word);
    // Scrolls to the entry point that many steps away from the current one, when
    // the page has it.
    void StepEntryPoint(int step);
    int EntryPointCount() const;

    TButton* reload_ = nullptr;
    TButton* previous_ = nullptr;
    TButton* next_ = nullptr;
    TButton* close_ = nullptr;
    std::string pageName_;
    int currentEntry_ = 0;
};
