#include <scrivet/platform/core/kept_child_list.h>

namespace scrivet {

namespace KeptChildList {
namespace {
// Never torn down, so a window freed during the program's exit still finds it.
std::vector<TControl*>& Kept()
{
    static auto* kept = new std::vector<TControl*>;
    return *kept;
}
}  // namespace

void GrowInto(std::vector<TControl*>& list)
{
    std::vector<TControl*>& kept = Kept();
    if (list.size() < Threshold || list.size() != list.capacity() || kept.capacity() <= list.capacity()) return;
    kept.assign(list.begin(), list.end());
    list.swap(kept);
    // The shorter list goes back to the heap; the room is the list's now.
    std::vector<TControl*>().swap(kept);
}

void Keep(std::vector<TControl*>& list)
{
    std::vector<TControl*>& kept = Kept();
    if (!list.empty() || list.capacity() < Threshold || list.capacity() <= kept.capacity()) return;
    list.swap(kept);
    std::vector<TControl*>().swap(list);
}
}  // namespace KeptChildList

}  // namespace scrivet
