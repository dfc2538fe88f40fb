/*
 * Turns the text of a form description into a tree of objects and the tree back into text.
 * Characters pass through a lexer that yields one token per call, and a recursive descent parser
 * with one token of lookahead builds the nested objects from them. A syntax error at either stage
 * throws, so a caller gets a whole tree or none. Printing walks the tree depth first and writes
 * what the lexer reads back, so a parsed description survives the round trip apart from spacing,
 * line numbers and how properties and child objects were interleaved.
 */
#include <scrivet/platform/forms/form_description.h>

#include <cstdio>

namespace scrivet {

namespace {
// Plain ASCII ranges, so neither the locale nor a negative char value affects the result.
bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Being noreturn, it may end a branch that has no value to return, as the last case of
// Parser::Value does.
[[noreturn]] void Fail(int line, const std::string& message)
{
    throw EReadError("line " + std::to_string(line) + ": " + message);
}

struct Token {
    enum class Kind : uint8_t { End, Ident, Integer, String, Symbol };
    Kind kind = Kind::End;
    std::string text;
    // The magnitude; a sign is a symbol of its own.
    uint64_t integer = 0;
    // Kept through parsing so that a number written in hexadecimal is printed that way again.
    bool hex = false;
    int line = 1;

    bool Is(char symbol) const { return kind == Kind::Symbol && text.size() == 1 && text[0] == symbol; }
    bool IsWord(std::string_view word) const { return kind == Kind::Ident && text == word; }
};

class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    Token Next()
    {
        SkipSpace();
        Token t;
        t.line = line_;
        // At the end of the text each further call gives another End token, so the parser may look
        // again without harm.
        if (pos_ >= text_.size()) return t;
        char c = text_[pos_];
        // A dot is taken only when a letter or underscore follows: Font.Name is one token, while
        // the dot in "Font." is left over and fails as an unexpected character.
        if (IsIdentStart(c)) {
            t.kind = Token::Kind::Ident;
            // Dotted names reach into a property's own object (Font.Name).
            while (pos_ < text_.size() && (IsIdentChar(text_[pos_]) || (text_[pos_] == '.' && pos_ + 1 < text_.size() &&
                                                                        IsIdentStart(text_[pos_ + 1]))))
                t.text += text_[pos_++];
        } else if (IsDigit(c) || c == '$') {
            ReadNumber(t);
        } else if (c == '\'' || c == '#') {
            ReadString(t);
        } else if (std::string_view("=:()[],-+").find(c) != std::string_view::npos) {
            t.kind = Token::Kind::Symbol;
            t.text = std::string(1, c);
            ++pos_;
        } else {
            Fail(line_, "unexpected character '" + std::string(1, c) + "'");
        }
        return t;
    }

private:
    void SkipSpace()
    {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '\n')
                ++line_;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++pos_;
        }
    }

    // Reads decimal digits, or hexadecimal ones after "$", into value.
    uint64_t ReadDigits(bool hex, uint64_t limit)
    {
        std::size_t start = pos_;
        uint64_t value = 0;
        unsigned base = hex ? 16 : 10;
        while (pos_ < text_.size()) {
            int d = hex ? HexDigit(text_[pos_]) : (IsDigit(text_[pos_]) ? text_[pos_] - '0' : -1);
            if (d < 0) break;
            // Tested before multiplying, since the product itself could wrap round. With a limit
            // of 2^63 in decimal, 922337203685477580 may be followed by 8, which gives exactly the
            // limit, but not by 9.
            if (value > (limit - static_cast<unsigned>(d)) / base) Fail(line_, "number out of range");
            value = value * base + static_cast<unsigned>(d);
            ++pos_;
        }
        if (pos_ == start) Fail(line_, "digits expected");
        return value;
    }

    void ReadNumber(Token& t)
    {
        t.kind = Token::Kind::Integer;
        t.hex = text_[pos_] == '$';
        if (t.hex) ++pos_;
        // The magnitude of the most negative 64-bit number is the largest accepted.
        t.integer = ReadDigits(t.hex, uint64_t{1} << 63);
        // Without this, 12ab would be read as the number 12 followed by the name ab.
        if (pos_ < text_.size() && IsIdentChar(text_[pos_])) Fail(line_, "malformed number");
    }

    // Joins pieces that touch into one token: 'a'#9'b' gives a, a tab and b. A space ends the
    // token, so 'a' 'b' is two strings.
    void ReadString(Token& t)
    {
        t.kind = Token::Kind::String;
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '\'') {
                ++pos_;
                for (;;) {
                    // A quoted piece must close on its own line, so a forgotten quote is reported
                    // where it happened and doesn't swallow the lines below.
                    if (pos_ >= text_.size() || text_[pos_] == '\n') Fail(line_, "unterminated string");
                    char s = text_[pos_++];
                    if (s != '\'') {
                        // A quote followed by another stands for one quote character and the piece
                        // goes on; a quote followed by anything else closes it.
                        t.text += s;
                    } else if (pos_ < text_.size() && text_[pos_] == '\'') {
                        t.text += '\'';
                        ++pos_;
                    } else {
                        break;
                    }
                }
            } else if (c == '#') {
                ++pos_;
                bool hex = pos_ < text_.size() && text_[pos_] == '$';
                if (hex) ++pos_;
                uint64_t code = ReadDigits(hex, UINT64_MAX);
                if (code > 255) Fail(line_, "character code " + std::to_string(code) + " is not a byte");
                t.text += static_cast<char>(code);
            } else {
                return;
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// Between calls token_ holds the first token not yet used. Each rule starts with its own first
// token there and leaves the one after its last.
class Parser {
public:
    explicit Parser(std::string_view text) : lexer_(text) { Advance(); }

    TDescObject Root()
    {
        TDescObject root = Object();
        if (token_.kind != Token::Kind::End) Fail(token_.line, "text after the end of " + Named(root));
        return root;
    }

private:
    void Advance() { token_ = lexer_.Next(); }

    static std::string Named(const TDescObject& o) { return o.name.empty() ? o.className : o.name; }

    std::string ExpectIdent(const std::string& what)
    {
        if (token_.kind != Token::Kind::Ident) Fail(token_.line, what + " expected");
        std::string text = token_.text;
        Advance();
        return text;
    }

    TDescObject Object()
    {
        if (!token_.IsWord("object")) Fail(token_.line, "'object' expected");
        TDescObject o;
        o.line = token_.line;
        Advance();
        std::string first = ExpectIdent("a component name or class name");
        if (token_.Is(':')) {
            Advance();
            o.name = first;
            o.className = ExpectIdent("a class name");
        } else {
            o.className = first;
        }
        for (;;) {
            // Checked on every round, so text that breaks off inside an object fails here and the
            // loop can't run on at the end.
            if (token_.kind == Token::Kind::End) Fail(token_.line, "'end' of " + Named(o) + " missing");
            if (token_.IsWord("end")) {
                Advance();
                return o;
            }
            // The words end and object are ordinary identifiers to the lexer, so both must be
            // tested before a property name is accepted.
            if (token_.IsWord("object")) {
                o.children.push_back(Object());
                continue;
            }
            if (token_.kind != Token::Kind::Ident) Fail(token_.line, "a property, 'object' or 'end' expected");
            TDescProperty p;
            p.line = token_.line;
            p.name = token_.text;
            Advance();
            if (!token_.Is('=')) Fail(token_.line, "'=' expected after " + p.name);
            Advance();
            p.value = Value(p.name);
            o.properties.push_back(std::move(p));
        }
    }

    TDescValue Value(const std::string& property)
    {
        TDescValue v;
        if (token_.Is('-') || token_.Is('+')) {
            // Remembered now because Advance replaces the token that holds the sign.
            bool negative = token_.Is('-');
            Advance();
            if (token_.kind != Token::Kind::Integer) Fail(token_.line, "a number expected after the sign");
            // Negated while unsigned, where wrapping is well defined: 5 becomes 2^64 - 5, which
            // converts to -5, and 2^63 becomes the lowest 64-bit number.
            v.integer = negative ? static_cast<int64_t>(-token_.integer) : Signed(token_);
            v.hex = token_.hex;
            Advance();
            return v;
        }
        switch (token_.kind) {
        case Token::Kind::Integer:
            v.integer = Signed(token_);
            v.hex = token_.hex;
            break;
        case Token::Kind::Ident:
            // Keeps "Left =" directly before "end" from taking that word as its value and losing
            // the end of the object.
            if (token_.IsWord("end") || token_.IsWord("object")) Fail(token_.line, "a value expected for " + property);
            v.type = TDescValue::Type::Ident;
            v.text = token_.text;
            break;
        case Token::Kind::String:
            v.type = TDescValue::Type::String;
            v.text = token_.text;
            break;
        case Token::Kind::Symbol:
            // Set and List step past their own closing bracket, so they return without the Advance
            // below.
            if (token_.Is('[')) return Set();
            if (token_.Is('(')) return List();
            [[fallthrough]];
        case Token::Kind::End: Fail(token_.line, "a value expected for " + property);
        }
        Advance();
        return v;
    }

    // For numbers without a minus. The lexer lets 2^63 through for the sake of negative values;
    // here it is too large.
    static int64_t Signed(const Token& t)
    {
        if (t.integer > static_cast<uint64_t>(INT64_MAX)) Fail(t.line, "number out of range");
        return static_cast<int64_t>(t.integer);
    }

    TDescValue Set()
    {
        TDescValue v;
        v.type = TDescValue::Type::Set;
        Advance();
        if (token_.Is(']')) {
            Advance();
            return v;
        }
        // An identifier must follow each comma, so [a, ] is refused; the empty set was dealt with
        // above.
        for (;;) {
            v.items.push_back(ExpectIdent("an identifier"));
            if (token_.Is(']')) break;
            if (!token_.Is(',')) Fail(token_.line, "',' or ']' expected");
            Advance();
        }
        Advance();
        return v;
    }

    TDescValue List()
    {
        TDescValue v;
        v.type = TDescValue::Type::List;
        Advance();
        // Items have no separator, just space between them. The end of the text is not a string
        // either, so an unclosed list fails instead of looping.
        while (!token_.Is(')')) {
            if (token_.kind != Token::Kind::String) Fail(token_.line, "a string or ')' expected");
            v.items.push_back(token_.text);
            Advance();
        }
        Advance();
        return v;
    }

    Lexer lexer_;
    Token token_;
};

// Control bytes go outside the quotes as #n, since the lexer refuses a line break inside them. The
// variable open tells whether a quoted piece is under way: a, tab, b becomes 'a'#9'b'. Bytes from
// 128 up are copied unchanged.
std::string Quoted(const std::string& s)
{
    std::string out;
    bool open = false;
    for (char c : s) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            if (open) out += '\'';
            open = false;
            out += '#' + std::to_string(byte);
            continue;
        }
        if (!open) out += '\'';
        open = true;
        out += c;
        if (c == '\'') out += '\'';
    }
    if (open) out += '\'';
    if (out.empty()) out = "''";
    return out;
}

std::string Printed(const TDescValue& v, const std::string& indent)
{
    switch (v.type) {
    case TDescValue::Type::Integer: {
        if (!v.hex) return std::to_string(v.integer);
        char buffer[24];
        // Negating after the conversion to unsigned also works for the lowest 64-bit number, whose
        // magnitude doesn't fit in int64_t.
        uint64_t magnitude = v.integer < 0 ? -static_cast<uint64_t>(v.integer) : static_cast<uint64_t>(v.integer);
        // At least eight digits, the sign before the dollar: -255 prints as -$000000FF. The
        // longest result, sign, dollar and 16 digits, fits the buffer with its closing zero.
        std::snprintf(buffer, sizeof buffer, "%s$%08llX", v.integer < 0 ? "-" : "",
                      static_cast<unsigned long long>(magnitude));
        return buffer;
    }
    case TDescValue::Type::Ident: return v.text;
    case TDescValue::Type::String: return Quoted(v.text);
    case TDescValue::Type::Set: {
        std::string out = "[";
        for (std::size_t i = 0; i < v.items.size(); ++i) out += (i ? ", " : "") + v.items[i];
        return out + "]";
    }
    case TDescValue::Type::List: {
        std::string out = "(";
        // Each string gets a line of its own, two spaces deeper than its property; the line break
        // also keeps neighbouring strings from being read as one.
        for (const std::string& item : v.items) out += "\n" + indent + "  " + Quoted(item);
        return out + ")";
    }
    }
    return {};
}

void Print(const TDescObject& o, const std::string& indent, std::string& out)
{
    out += indent + "object " + (o.name.empty() ? "" : o.name + ": ") + o.className + "\n";
    std::string inner = indent + "  ";
    // Properties come before the child objects, even where the text that was read mixed them.
    for (const TDescProperty& p : o.properties) out += inner + p.name + " = " + Printed(p.value, inner) + "\n";
    for (const TDescObject& child : o.children) Print(child, inner, out);
    out += indent + "end\n";
}
}  // namespace

TDescObject ParseFormDescription(std::string_view text) { return Parser(text).Root(); }

std::string PrintFormDescription(const TDescObject& root)
{
    std::string out;
    Print(root, "", out);
    return out;
}

}  // namespace scrivet
