// scrivet-help: shows help pages of Scrivet markup. Without a display, or when
// asked for a screenshot, it writes a picture of its window and ends.
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "help_viewer.h"
#include <scrivet/platform/core/application.h>

using namespace scrivet;

// Returns 2 when the command line does not parse, 1 when the picture cannot be written and 0
// otherwise. A page that does not open does not change the status, since the answer of
// OpenFirstPage is not looked at.
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    const std::string program = argc > 0 ? argv[0] : "scrivet-help";
    const TParsedCommandLine parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), Usage(program).c_str());
        return 2;
    }
    const TCommandLine& options = parsed.options;
    if (options.help) {
        std::printf("%s", Usage(program).c_str());
        return 0;
    }
    std::string screenshot = options.screenshot;
    // From here on a non-empty name means one picture and no event loop. A name from the command
    // line wins over this default, with or without a display.
    if (screenshot.empty() && !app.HasDisplay()) screenshot = "scrivet-help.png";

    THelpViewer* viewer = nullptr;
    app.CreateForm(viewer);
    // Set before a page is opened, because a new page keeps the zoom in force.
    viewer->SetZoom(options.zoom);
    if (!options.home.empty()) viewer->SetHome(options.home);
    if (options.page.empty())
        viewer->OpenWelcome();
    else
        viewer->OpenFirstPage(options.page, options.entry);
    if (screenshot.empty()) {
        app.Run();
        return 0;
    }
    viewer->Show();
    app.ProcessMessages();
    if (!viewer->SaveScreenshot(screenshot)) {
        std::fprintf(stderr, "Cannot write %s\n", screenshot.c_str());
        return 1;
    }
    std::printf("Wrote the screenshot %s\n", screenshot.c_str());
    return 0;
}
