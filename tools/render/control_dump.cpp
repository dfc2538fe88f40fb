#include "tools/render/control_dump.h"

#include <cstdio>

#include <scrivet/platform/core/control.h>
#include <scrivet/platform/storage/properties.h>

using namespace scrivet;

namespace {

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c == 127) {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string ColorText(TColor color)
{
    if (auto ident = ColorToIdent(color)) return *ident;
    char hex[16];
    std::snprintf(hex, sizeof hex, "$%08X", static_cast<unsigned>(color));
    return hex;
}

std::string StyleText(TFontStyles style)
{
    static constexpr const char* Names[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    std::string out = "[";
    for (TFontStyle s : {fsBold, fsItalic, fsUnderline, fsStrikeOut}) {
        if (!style.Contains(s)) continue;
        if (out.size() > 1) out += ',';
        out += Names[s];
    }
    return out + "]";
}

}  // namespace

std::string DumpControl(const TControl& control)
{
    const TFont& font = control.Font();
    return std::string(control.ClassName()) + " left=" + std::to_string(control.Left()) +
           " top=" + std::to_string(control.Top()) + " width=" + std::to_string(control.Width()) +
           " height=" + std::to_string(control.Height()) + " caption=" + Quoted(control.Caption()) +
           " font=" + Quoted(font.Name()) + "," + std::to_string(font.Size()) + "," + StyleText(font.Style()) + "," +
           ColorText(font.Color()) + " color=" + ColorText(control.Color()) +
           " visible=" + (control.Visible() ? "True" : "False");
}
