#pragma once
// The selection of whole words: the words' Selected state as the host and the
// copy see it, and the mouse's part beyond each word's own press (a drag from
// one word to another, Shift and a click, a press beside every word). The box
// holds one.
#include <string>
#include <vector>

#include <scrivet/platform/base/types.h>

namespace scrivet {

class TScrivet;

class TWordSelection {
public:
    explicit TWordSelection(TScrivet& box) : box_(box) {}

    std::vector<std::string> Words() const;
    void Clear();
    void SelectRange(int from, int to);
    // The selected words as the copy gives them (see TScrivet::SelectedText).
    std::string Text() const;

    // What a mouse message meant for the words, read before the words
    // themselves handle it (their handling may change what lies under the pointer).
    struct TMouseTake {
        bool onNothing = false;
        bool dragging = false;
        int released = -1;
    };
    TMouseTake Before(TMouseMessage message, TMouseButton button, TShiftState shift, TPoint point);
    // The same message after the words' own handling; true when it selected
    // a range for good.
    bool After(TMouseMessage message, TMouseButton button, TShiftState shift, TPoint point, const TMouseTake& take);
    // A new page: no press, anchor or drag stays.
    void PageChanged();

private:
    // The child index of a word label that a press may start or end a range
    // on; -1 for anything else.
    int WordIndexAt(TPoint point) const;
    // While a drag goes on: shows the words from the pressed one to this one
    // selected, and those it showed before as they were.
    void ShowDragTo(int word);

    TScrivet& box_;
    // Child indexes of the word a left press went to, and of the last one
    // pressed without Shift (where Shift and a click extend from); -1 for none.
    int pressedWord_ = -1;
    int anchorWord_ = -1;
    // Whether the pointer moved with the left button held since that press,
    // the word it was last over, and the words it shows selected meanwhile.
    bool dragged_ = false;
    int dragOver_ = -1;
    std::vector<int> dragShown_;
};

}  // namespace scrivet
