#pragma once
// Basic value types of the window class library: colours, geometry, mouse input.
#include <cstdint>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/base/set.h>

namespace scrivet {

// 00BBGGRR for an explicit colour; negative values name system colours, which
// are resolved from the desktop palette when painted.
using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// System colours: minus one more than the desktop's colour index.
constexpr TColor clScrollBar = -1;
constexpr TColor clBackground = -2;
constexpr TColor clActiveCaption = -3;
constexpr TColor clInactiveCaption = -4;
constexpr TColor clMenu = -5;
constexpr TColor clWindow = -6;
constexpr TColor clWindowFrame = -7;
constexpr TColor clMenuText = -8;
constexpr TColor clWindowText = -9;
constexpr TColor clCaptionText = -10;
constexpr TColor clActiveBorder = -11;
constexpr TColor clInactiveBorder = -12;
constexpr TColor clAppWorkSpace = -13;
constexpr TColor clHighlight = -14;
constexpr TColor clHighlightText = -15;
constexpr TColor clBtnFace = -16;
constexpr TColor clBtnShadow = -17;
constexpr TColor clGrayText = -18;
constexpr TColor clBtnText = -19;
constexpr TColor clInactiveCaptionText = -20;
constexpr TColor clBtnHighlight = -21;

// Positions and sizes of controls stay within this bound (a position from
// -MaxCoordinate to MaxCoordinate, a size from 0 to MaxCoordinate), so a
// position plus a size never overflows an int. A page grows no further down
// than this: what would lie below it stops at the bound.
constexpr int MaxCoordinate = (1 << 30) - 1;

constexpr int ClampCoordinate(long long value)
{
    return value < -MaxCoordinate ? -MaxCoordinate : value > MaxCoordinate ? MaxCoordinate : static_cast<int>(value);
}
constexpr int ClampSize(long long value)
{
    return value < 0 ? 0 : value > MaxCoordinate ? MaxCoordinate : static_cast<int>(value);
}
// Whether a position and a size already lie within the bounds (one unsigned
// comparison each, for the hot paths).
constexpr bool CoordinateInRange(int position) { return static_cast<unsigned>(position) + MaxCoordinate <= 2u * MaxCoordinate; }
constexpr bool SizeInRange(int size) { return static_cast<unsigned>(size) <= static_cast<unsigned>(MaxCoordinate); }
// A position moved by an amount, stopping at the bound instead of wrapping.
constexpr int AdvanceCoordinate(int position, long long amount) { return ClampCoordinate(position + amount); }

struct SCRIVET_API TPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TPoint&) const = default;
};

struct SCRIVET_API TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(TPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool Intersects(const TRect& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool operator==(const TRect&) const = default;
};

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

enum TShiftStateMember : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateMember>;

// Which scroll bars a control shows, and whether it has a border.
enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TBorderStyle : uint8_t { bsNone, bsSingle };

// Where a control sits in its parent: pressed against an edge of the parent's
// client area (what earlier controls left of it), filling what is left, or
// where its bounds put it.
enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
// The parent's edges an unaligned control keeps its distance to when the
// parent's client area changes size; anchored to both sides, it stretches.
enum TAnchorKind : uint8_t { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
// The pointer's shape over a control; crDefault leaves it to what holds the
// control.
enum TCursor : uint8_t { crDefault, crArrow, crHandPoint, crIBeam, crCross, crSizeWE, crSizeNS, crHourGlass };

// The mouse messages a window control receives.
enum class TMouseMessage : uint8_t { Press, DoublePress, Release, Move };

}  // namespace scrivet
