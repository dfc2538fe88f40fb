#pragma once
// The text caret of caret browsing: where it stands in the reader's text, its
// blink, and where each caret key takes it. The box holds one; it blinks only
// while caret browsing is on.
#include <cstdint>
#include <memory>

#include <scrivet/platform/base/types.h>

namespace scrivet {

class TPaintCanvas;
class TReaderText;
class TScrivet;
class TTimer;

class TCaret {
public:
    explicit TCaret(TScrivet& box);
    ~TCaret();

    bool Browsing() const { return browsing_; }
    void SetBrowsing(bool on);
    // The caret's offset in the reader's text.
    int Offset() const { return offset_; }
    // Puts the caret at offset (kept within the text), brings it into view and
    // tells a listening reader. A vertical move keeps the column the caret
    // came from, so passing a short row does not pull it to the left.
    void MoveTo(int offset, bool vertical = false);
    // Where a caret key takes the caret from where it stands: arrows by
    // character and row, with Ctrl by word, Home and End to the row's ends
    // (with Ctrl the page's), Page Up and Page Down by the view's height,
    // which they also scroll. -1 for any other key.
    int Target(uint16_t key, TShiftState shift);
    // The view scrolled: a caret it left behind comes to the nearest row
    // wholly in the view, and a reader hears where.
    void FollowView();
    // A new page: the caret goes back to its start.
    void PageChanged();
    // The caret's rectangle in the page's coordinates, as wide as the desktop's caret.
    TRect Bounds();

    void Paint(TPaintCanvas& canvas, const TRect& clientRect);
    // The caret shows at once and blinks afresh: after a move, and as the box
    // takes the focus.
    void Restart();

private:
    void Blink();
    void InvalidateCaret();
    TReaderText& Text();

    TScrivet& box_;
    std::unique_ptr<TTimer> blink_;
    int offset_ = 0;
    // The column vertical moves keep; -1 once another move went elsewhere.
    int goalX_ = -1;
    bool browsing_ = false;
    bool shown_ = true;
    // Set while a key scrolls the view on its way to the caret's new place.
    bool placing_ = false;
};

}  // namespace scrivet
