#pragma once
// The platform's key codes for the keys that controls act on themselves.
#include <cstdint>

namespace scrivet {

constexpr uint16_t VK_TAB = 0x09;
constexpr uint16_t VK_RETURN = 0x0D;
constexpr uint16_t VK_ESCAPE = 0x1B;
constexpr uint16_t VK_SPACE = 0x20;
constexpr uint16_t VK_PRIOR = 0x21;
constexpr uint16_t VK_NEXT = 0x22;
constexpr uint16_t VK_END = 0x23;
constexpr uint16_t VK_HOME = 0x24;
constexpr uint16_t VK_LEFT = 0x25;
constexpr uint16_t VK_UP = 0x26;
constexpr uint16_t VK_RIGHT = 0x27;
constexpr uint16_t VK_DOWN = 0x28;
constexpr uint16_t VK_INSERT = 0x2D;
// Letters are their upper-case character: 'A' to 'Z'; digits their own, '0' to '9'.
constexpr uint16_t VK_APPS = 0x5D;
constexpr uint16_t VK_F10 = 0x79;
// The keys of "=" and "+", and of "-".
constexpr uint16_t VK_OEM_PLUS = 0xBB;
constexpr uint16_t VK_OEM_MINUS = 0xBD;

}  // namespace scrivet
