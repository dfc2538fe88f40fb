#include <scrivet/platform/core/wincontrol.h>

#include <algorithm>
#include <climits>

namespace scrivet {

void TWinControl::MirrorChildren(int first, int last, int turn)
{
    // What the visible children reached before and reach after, for the extent.
    int rightBefore = INT_MIN;
    int rightAfter = INT_MIN;
    const bool quiet = !RepaintsChildrenOneByOne();
    bool moved = false;
    for (int i = first; i <= last; ++i) {
        TControl& child = *controls_[static_cast<std::size_t>(i)];
        const int width = child.Width();
        const int left = turn - child.left_ - width;
        if (!quiet || child.IsWindowControl() || child.Align() != alNone || !CoordinateInRange(left)) {
            child.SetLeft(left);
            continue;
        }
        if (left == child.left_) continue;
        if (child.Visible()) {
            rightBefore = std::max(rightBefore, child.left_ + width);
            rightAfter = std::max(rightAfter, left + width);
        }
        child.left_ = left;
        moved = true;
    }
    // The index of rows stands on tops and heights, which a move along a row
    // leaves, and a repaint is pending already or there is no window to paint.
    if (!moved) return;
    if (rightAfter < rightBefore) LoseFromExtent({0, 0, rightBefore, INT_MIN});
    if (rightAfter != INT_MIN) KeepExtentWith({0, 0, rightAfter, INT_MIN});
}

}  // namespace scrivet
