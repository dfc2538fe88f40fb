/*
 * Turns the argument list into the viewer's settings and supplies the usage text. ParseCommandLine
 * walks the arguments once from left to right, and the first one that makes no sense ends the
 * walk: the result then holds an error text beside the options set up to that point. A repeated
 * option overwrites its earlier value.
 */
#include "command_line.h"

#include <charconv>

namespace {
// The whole text has to be a number that fits an int: "", "12x", "+5" and an overflowing value all
// give nothing. A negative number passes, so the callers check the range.
std::optional<int> Number(const std::string& text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

TParsedCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    TParsedCommandLine parsed;
    TCommandLine& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--zoom") {
            // The index moves on only when a value follows. A missing value and one that is no
            // number end in the same error.
            std::optional<int> zoom = hasValue ? Number(args[++i]) : std::nullopt;
            if (!zoom || *zoom < 25 || *zoom > 400) return {o, "--zoom takes a percentage from 25 to 400"};
            o.zoom = *zoom;
        } else if (arg == "--home") {
            if (!hasValue) return {o, "--home takes a page"};
            // The next argument is taken as it stands, even when it begins with a dash.
            o.home = args[++i];
        } else if (arg == "--screenshot") {
            if (!hasValue) return {o, "--screenshot takes a file name"};
            o.screenshot = args[++i];
        } else if (arg.starts_with('-') || !o.page.empty()) {
            return {o, "unexpected argument " + arg};
        } else {
            o.page = arg;
            // PAGE#N opens the page at its entry point N.
            if (auto hash = arg.rfind('#'); hash != std::string::npos) {
                // The last # counts: "guide.txt#3" gives page "guide.txt" and entry 3, while
                // "guide.txt#" and "guide.txt#0" are errors.
                std::optional<int> entry = Number(arg.substr(hash + 1));
                if (!entry || *entry < 1) return {o, "PAGE#N takes an entry point number from 1"};
                o.page = arg.substr(0, hash);
                o.entry = *entry;
            }
        }
    }
    return parsed;
}

std::string Usage(const std::string& program)
{
    return "usage: " + program +
           " [PAGE[#N]] [--zoom PERCENT] [--home PAGE] [--screenshot FILE]\n"
           "Shows a help page of Scrivet markup; without PAGE, a welcome page.\n"
           "  PAGE#N             open the page at its entry point N\n"
           "  --zoom PERCENT     show pages at that size, 25 to 400 (default 100)\n"
           "  --home PAGE        the page Alt+Home opens (default: the first page)\n"
           "  --screenshot FILE  write a picture of the window to FILE and end\n"
           "  --help             show this text\n"
           "In the window: a click on a page name opens it; Alt+Left or Backspace goes back,\n"
           "Alt+Right forward; F5 reloads; Next and Previous step through the sections;\n"
           "Ctrl+F finds (Return and F3 the next, Shift with them the previous, Escape ends);\n"
           "Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl with the wheel zoom; Ctrl+A and Ctrl+C copy;\n"
           "Tab reaches the links and Return follows one; F9 shows the contents and index,\n"
           "Ctrl+Shift+F searches every page; Alt+Home goes home, Ctrl+O opens a page,\n"
           "Ctrl+D bookmarks it, Ctrl+W closes the window.\n";
}
