#pragma once
// scrivet-help [PAGE[#N]] [--zoom PERCENT] [--screenshot FILE] [--help]
#include <optional>
#include <string>
#include <vector>

struct TCommandLine {
    // Empty for the welcome page.
    std::string page;
    int entry = 0;
    int zoom = 100;
    std::string screenshot;
    // The page Alt+Home opens; empty for the first page.
    std::string home;
    bool help = false;
};

// The options, or the reason they do not make sense.
struct TParsedCommandLine {
    TCommandLine options;
    std::string error;
};
TParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string Usage(const std::string& program);
