// Shows a markup file in a layout box. Without a display it renders the page
// offscreen and writes a screenshot instead of opening a window.
#include <cstdio>
#include <fstream>
#include <string>

#include "component/scrivet.h"
#include "platform/application.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    std::string file = argc > 1 ? argv[1] : "";
    std::string screenshot = argc > 2 ? argv[2] : "scrivet.png";

    TScrivet box(nullptr);
    box.SetBounds(100, 100, 420, 300);
    box.SetCaption("Scrivet");
    if (!file.empty()) {
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "Cannot open '%s'\n", file.c_str());
            return 1;
        }
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            box.Lines().Add(line);
        }
    }
    box.SetContents();
    box.Show();
    if (!app.HasDisplay()) {
        app.ProcessMessages();
        if (!box.SaveScreenshot(screenshot)) {
            std::fprintf(stderr, "Cannot write '%s'\n", screenshot.c_str());
            return 1;
        }
        std::printf("No display: wrote %s\n", screenshot.c_str());
        return 0;
    }
    app.Run();
    return 0;
}
