// scrivet-help PAGE [--screenshot FILE]: shows a page of Scrivet markup. Without
// a display, or when asked for a screenshot, it writes a picture of its window
// and ends.
#include <cstdio>
#include <string>

#include "help_viewer.h"
#include <scrivet/platform/core/application.h>

using namespace scrivet;

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    std::string page;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (page.empty() && !arg.starts_with('-')) {
            page = arg;
        } else {
            std::fprintf(stderr, "usage: %s PAGE [--screenshot FILE]\n", argv[0]);
            return 2;
        }
    }
    if (page.empty()) {
        std::fprintf(stderr, "usage: %s PAGE [--screenshot FILE]\n", argv[0]);
        return 2;
    }
    if (screenshot.empty() && !app.HasDisplay()) screenshot = "scrivet-help.png";

    THelpViewer* viewer = nullptr;
    app.CreateForm(viewer);
    viewer->OpenPage(page);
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
