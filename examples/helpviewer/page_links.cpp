/*
 * Turns words of a page into links and decides which files they may reach. The parsing half looks
 * at text alone: it strips sentence punctuation, then reads a web address or a page name with an
 * entry number. THelpFolder joins such a name to the linking page's folder and tests the result
 * against its root with symbolic links resolved. PageFileProblem separately tells whether a file
 * can be read, and knows nothing of the folder.
 */
#include "page_links.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <scrivet/platform/controls/web_address.h>
#include <scrivet/platform/storage/files.h>

namespace fs = std::filesystem;

// The result is a view into the caller's text and lives no longer than that. "(other.txt),"
// becomes "other.txt", while a word of punctuation alone comes back empty.
std::string_view Unpunctuated(std::string_view word)
{
    constexpr std::string_view closing = ",.;:!?)]'\"", opening = "(['\"";
    while (!word.empty() && closing.find(word.back()) != std::string_view::npos) word.remove_suffix(1);
    while (!word.empty() && opening.find(word.front()) != std::string_view::npos) word.remove_prefix(1);
    return word;
}

std::optional<std::string> ParseWebLink(std::string_view word)
{
    word = Unpunctuated(word);
    if (!scrivet::IsWebAddress(word)) return std::nullopt;
    return std::string(word);
}

std::optional<TPageLink> ParsePageLink(std::string_view word)
{
    word = Unpunctuated(word);
    TPageLink link;
    if (auto hash = word.rfind('#'); hash != std::string_view::npos) {
        std::string_view number = word.substr(hash + 1);
        // At most four digits, so the number stays within 9999 and std::stoi cannot overflow.
        // "other.txt#" and "other.txt#12345" are no links at all, rather than links to the top of
        // the page.
        if (number.empty() || number.size() > 4) return std::nullopt;
        for (char c : number)
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        link.entry = std::stoi(std::string(number));
        word = word.substr(0, hash);
    }
    // A word with a scheme ("file:", "javascript:") names no page.
    if (word.size() <= 4 || !word.ends_with(".txt") || word.find(':') != std::string_view::npos) return std::nullopt;
    link.file = std::string(word);
    return link;
}

THelpFolder::THelpFolder(const fs::path& folder)
{
    std::error_code ec;
    root_ = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec) root_ = fs::absolute(folder).lexically_normal();
}

bool THelpFolder::Holds(const fs::path& path) const
{
    if (root_.empty()) return false;
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(path, ec);
    if (ec) return false;
    // Compared by path component, not by text: for the root /help, /help2/a.txt gives
    // ../help2/a.txt and is refused. The root itself gives "." and counts as held.
    const fs::path inside = real.lexically_relative(root_);
    return !inside.empty() && *inside.begin() != "..";
}

std::optional<fs::path> THelpFolder::Resolve(const fs::path& from, const std::string& name, TRefusal* why) const
{
    const auto refuse = [&why](TRefusal reason) {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (why) *why = TRefusal::None;
    const fs::path link(name);
    if (name.empty() || link.is_absolute() || link.has_root_name() || name.front() == '~')
        return refuse(TRefusal::Outside);
    // Any ".." is refused, even one that stays inside; only the reason differs. From /help,
    // "sub/../a.txt" is Climbs and "../a.txt" is Outside.
    for (const fs::path& part : link)
        if (part == "..") return refuse(Holds((from / link).lexically_normal()) ? TRefusal::Climbs : TRefusal::Outside);
    const fs::path target = (from / link).lexically_normal();
    if (!Opened(target)) return refuse(TRefusal::Outside);
    return target;
}

std::optional<fs::path> THelpFolder::Opened(const fs::path& path) const
{
    const std::string found = scrivet::ResolveFileName(path.string());
    std::error_code ec;
    // A name that no file answers to still has the existing part of its path resolved, so a
    // missing page below a link out of the folder is refused too.
    const fs::path real = found.empty() ? fs::weakly_canonical(path, ec) : fs::canonical(found, ec);
    if (ec || !Holds(real)) return std::nullopt;
    return found.empty() ? path : real;
}

std::string THelpFolder::Shown(const fs::path& path) const
{
    if (root_.empty()) return path.filename().string();
    std::error_code ec;
    const fs::path inside = fs::weakly_canonical(path, ec).lexically_relative(root_);
    return ec || inside.empty() ? path.filename().string() : inside.string();
}

std::optional<std::string> PageFileProblem(const fs::path& file)
{
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec) return ec.message();
    if (fs::is_directory(status)) return std::make_error_code(std::errc::is_a_directory).message();
    // Tested before the file is opened, since opening a pipe could wait for a writer.
    if (!fs::is_regular_file(status)) return "not a regular file";
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return ec.message();
    if (size > MaxPageBytes) return "larger than " + std::to_string(MaxPageBytes >> 20) + " MiB";
    // The checks above do not show that this user may read the file; only opening it does.
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return std::generic_category().message(errno);
    std::fclose(f);
    return std::nullopt;
}
