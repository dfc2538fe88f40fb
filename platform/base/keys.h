#pragma once
// The platform's key codes for the keys that controls act on themselves, and
// shortcuts: a key code with the shift keys held.
#include <cstdint>

#include <scrivet/platform/base/types.h>

namespace scrivet {

constexpr uint16_t VK_BACK = 0x08;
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
constexpr uint16_t VK_ADD = 0x6B;
constexpr uint16_t VK_SUBTRACT = 0x6D;
constexpr uint16_t VK_F1 = 0x70;
constexpr uint16_t VK_F7 = 0x76;
constexpr uint16_t VK_F10 = 0x79;
constexpr uint16_t VK_F12 = 0x7B;
// The keys of "=" and "+", and of "-".
constexpr uint16_t VK_OEM_PLUS = 0xBB;
constexpr uint16_t VK_OEM_MINUS = 0xBD;

using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

constexpr TShortCut ShortCut(uint16_t key, TShiftState shift = {})
{
    return static_cast<TShortCut>((key & 0x1FFF) | (shift.Contains(ssShift) ? scShift : 0) |
                                  (shift.Contains(ssCtrl) ? scCtrl : 0) | (shift.Contains(ssAlt) ? scAlt : 0));
}

}  // namespace scrivet
