#pragma once
// The native half of the tab order.
#include <vector>

#include "platform/peer.h"

// Makes keyboard focus move through the windows in the order given.
void ChainNativeFocus(const std::vector<TWindowPeer*>& order);
