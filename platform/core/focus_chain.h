#pragma once
// The native half of the tab order.
#include <vector>

#include <scrivet/platform/core/peer.h>

namespace scrivet {

// Makes keyboard focus move through the windows in the order given.
void ChainNativeFocus(const std::vector<TWindowPeer*>& order);

}  // namespace scrivet
