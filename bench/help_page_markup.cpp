/*
 * Takes the plain page's markup and adds help items to chosen lines, picked by their number
 * counted from 1. Each line is split into tokens, gets its items inserted and is joined again with
 * single spaces.
 */
#include "bench/help_page_markup.h"

#include <sstream>

namespace {
std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> tokens;
    std::istringstream in(line);
    for (std::string t; in >> t;) tokens.push_back(t);
    return tokens;
}

std::string Joined(const std::vector<std::string>& tokens)
{
    std::string line;
    for (const std::string& t : tokens) line += (line.empty() ? "" : " ") + t;
    return line;
}
}  // namespace

std::vector<std::string> HelpPageMarkup(const std::vector<TPageLine>& page)
{
    std::vector<std::string> lines = PageMarkup(page);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t number = i + 1;
        std::vector<std::string> tokens = Tokens(lines[i]);
        if (number % IconsEveryLine == 0 && tokens.size() > 6) {
            // The later position is filled first, so that it does not shift: the icons land before
            // the original seventh and fourth tokens.
            tokens.insert(tokens.begin() + 6, "{hidden=the_hidden_text}");
            tokens.insert(tokens.begin() + 3, "{sound=ding.wav}");
        }
        if (number % EntryPointEveryLine == 0) tokens.insert(tokens.begin(), "{entrypoint}");
        if (number % RuleEveryLine == 0) tokens.insert(tokens.begin(), "{drawline}");
        if (number % FrameEveryLine == 1) tokens.insert(tokens.begin(), "{startbox}");
        if (number % FrameEveryLine == FramedLines) tokens.push_back("{stopbox}");
        lines[i] = Joined(tokens);
    }
    return lines;
}
