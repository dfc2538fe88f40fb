#pragma once
// The pages visited, as Back and Forward go through them: each with where it
// was scrolled to and its zoom when it was left.
#include <cstddef>
#include <deque>
#include <string>

struct THistoryEntry {
    // The page file; empty for the built-in welcome page.
    std::string page;
    int scrollX = 0;
    int scrollY = 0;
    int zoom = 100;
};

class THistory {
public:
    // Steps kept; the oldest go first when more are visited.
    static constexpr std::size_t Limit = 500;

    // A new page after the current one; the pages Forward would have gone to go.
    void Visit(THistoryEntry entry);
    bool Empty() const { return entries_.empty(); }
    bool CanGoBack() const { return current_ > 0; }
    bool CanGoForward() const { return current_ + 1 < entries_.size(); }
    // Only while not empty.
    THistoryEntry& Current() { return entries_[current_]; }
    const THistoryEntry& Current() const { return entries_[current_]; }
    // The entry a step back or forward, without moving there.
    const THistoryEntry& Peek(int step) const { return entries_[current_ + step]; }
    // Moves one step back or forward, when there is one.
    void Step(int step);
    std::size_t Size() const { return entries_.size(); }
    std::size_t Index() const { return current_; }

private:
    std::deque<THistoryEntry> entries_;
    std::size_t current_ = 0;
};
