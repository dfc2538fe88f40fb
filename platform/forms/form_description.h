#pragma once
// Form descriptions: the readable text in which a form and its components are
// stored. One object per component, nested as the controls are nested:
//
//   object Form1: TForm1
//     Left = 223
//     Caption = 'Form1'
//     Font.Style = [fsBold, fsItalic]
//     object Memo1: TMemo
//       Lines.Strings = (
//         'first line'
//         'Don''t panic'#9'tab')
//       WordWrap = False
//     end
//     object Button1: TButton
//       OnClick = Button1Click
//     end
//   end
//
// Values are integers (decimal, or hexadecimal after "$"), identifiers (True,
// False, colour and enumeration names, method names), strings (quoted, a quote
// doubled inside, "#n" for the byte n, pieces written side by side), sets of
// identifiers in brackets and lists of strings in parentheses.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/base/export.h>

namespace scrivet {

// A description that does not read; the message begins with its line.
class SCRIVET_API EReadError : public Exception {
public:
    using Exception::Exception;
};

struct SCRIVET_API TDescValue {
    enum class Type : uint8_t { Integer, Ident, String, Set, List };
    Type type = Type::Integer;
    int64_t integer = 0;
    bool hex = false;
    // An identifier or a string.
    std::string text;
    // A set's identifiers or a list's strings.
    std::vector<std::string> items;

    bool operator==(const TDescValue&) const = default;
};

struct SCRIVET_API TDescProperty {
    std::string name;
    TDescValue value;
    int line = 0;

    bool operator==(const TDescProperty& o) const { return name == o.name && value == o.value; }
};

struct SCRIVET_API TDescObject {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<TDescProperty> properties;
    std::vector<TDescObject> children;

    bool operator==(const TDescObject& o) const
    {
        return name == o.name && className == o.className && properties == o.properties && children == o.children;
    }
};

// Throws EReadError for text that is not one well-formed object.
SCRIVET_API TDescObject ParseFormDescription(std::string_view text);
SCRIVET_API std::string PrintFormDescription(const TDescObject& root);

}  // namespace scrivet
