#pragma once
// The help viewer's window: a page of markup in a Scrivet box, with buttons to
// load the page again and to close. A word naming another page file beside the
// current one (for instance "markup.txt") opens that page when clicked.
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

    TButton* reload_ = nullptr;
    TButton* close_ = nullptr;
    std::string pageName_;
};
