#pragma once
// One line of text per placed control, for comparing pages.
#include <string>

namespace scrivet {
class TControl;
}

// class, left, top, width, height, caption, font (name, size, style, colour),
// colour and visibility, as in
//   TSILabel left=10 top=5 width=21 height=15 caption="Put" font="System",10,[],clWindowText color=clBtnFace visible=True
// An icon adds the size of its glyph (0x0 without one); a table adds its counts, options, sizes and scroll position, then one
// indented line of quoted cells per row.
std::string DumpControl(const scrivet::TControl& control);
