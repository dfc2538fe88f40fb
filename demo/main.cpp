// The demonstration program. With a display it opens its form and runs until
// the form closes. Without one, or when asked for a screenshot, it presses
// "Set text to Scrivet" as a user would, writes a picture of the form and ends.
#include <cstdio>
#include <filesystem>
#include <string>

#include "demo/form1.h"
#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/core/native_input.h>

using namespace scrivet;

namespace {
constexpr const char* DefaultScreenshot = "scrivet-demo.png";

int Demonstrate(TApplication& app, const std::string& screenshot)
{
    Form1->Show();
    app.ProcessMessages();
    TButton& button = *Form1->Button1;
    SendNativeClick(button, mbLeft, button.Width() / 2, button.Height() / 2);
    app.ProcessMessages();
    bool written = Form1->SaveScreenshot(screenshot);
    Form1->Close();
    if (!written) {
        std::fprintf(stderr, "Cannot write %s\n", screenshot.c_str());
        return 1;
    }
    // Said in full: the run command starts the program in another folder than the caller's.
    std::printf("Wrote the screenshot %s\n", std::filesystem::absolute(screenshot).c_str());
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--screenshot FILE]\n", argv[0]);
            return 2;
        }
    }
    if (screenshot.empty() && !app.HasDisplay()) {
        screenshot = DefaultScreenshot;
        std::printf("No display: running headless\n");
    }
    try {
        app.CreateForm(Form1);
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    if (!screenshot.empty()) return Demonstrate(app, screenshot);
    app.Run();
    return 0;
}
