/*
 * Edits the visit list so that its index ends on an entry.
 */
#include "history.h"

void THistory::Visit(THistoryEntry entry)
{
    // With entries A, B, C and B current, visiting D leaves A, B, D.
    if (!entries_.empty()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, entries_.end());
    entries_.push_back(std::move(entry));
    if (entries_.size() > Limit) entries_.pop_front();
    current_ = entries_.size() - 1;
}

void THistory::Step(int step)
{
    if ((step < 0 && CanGoBack()) || (step > 0 && CanGoForward())) current_ += step > 0 ? 1 : -1;
}
