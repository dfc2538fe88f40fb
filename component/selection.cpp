// The host's view of the words the reader has selected.
#include <scrivet/component/scrivet.h>
#include <scrivet/component/textutil.h>
#include <scrivet/component/wordlabel.h>

namespace scrivet {

std::vector<std::string> TScrivet::SelectedWords() const
{
    std::vector<std::string> words;
    // Words are placed in the order of the text, so the child list holds them so.
    for (int i = 0; i < ControlCount(); ++i)
        if (const auto* label = dynamic_cast<const TSILabel*>(Controls(i)); label && label->Selected())
            words.push_back(TrimSpaces(label->Caption()));
    return words;
}

void TScrivet::ClearSelection()
{
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* label = dynamic_cast<TSILabel*>(Controls(i)); label && label->Selected()) label->SetSelected(false);
}

}  // namespace scrivet
