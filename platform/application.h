#pragma once
// The application object: the native toolkit's life, the executable's path and
// how messages reach the user.
#include <functional>
#include <memory>
#include <string>

#include "platform/component.h"

using TMessagePresenter = std::function<void(const std::string& message)>;

class TApplication : public TComponent {
public:
    // Starts the native toolkit. Without a display it renders offscreen.
    TApplication(int& argc, char** argv);
    ~TApplication() override;
    const char* ClassName() const override { return "TApplication"; }

    // The full path of the running executable.
    const std::string& ExeName() const { return exeName_; }
    // Lets a test give the program another home (and so another settings file).
    void SetExeName(const std::string& exeName) { exeName_ = exeName; }

    // Whether windows reach a real screen.
    bool HasDisplay() const;

    void SetMessagePresenter(TMessagePresenter presenter) { presenter_ = std::move(presenter); }
    void PresentMessage(const std::string& message);

    // Handles the events that are waiting, then returns.
    void ProcessMessages();
    // Runs the message loop until the last window closes.
    void Run();

private:
    struct Native;
    std::unique_ptr<Native> native_;
    std::string exeName_;
    TMessagePresenter presenter_;
};

extern TApplication* Application;

void ShowMessageOnStderr(const std::string& message);
