#pragma once
// The application object: the native toolkit's life, the executable's path, how
// messages reach the user, and the program's forms.
//
// One thread: the library is used only from the thread that creates the
// TApplication and runs its message loop. Every object of the library is made,
// changed, read and freed on that thread, and every event, hook and message
// presenter is called on it. Other threads of a host must not call into the
// library at all; they hand their results to that thread and let it act.
#include <functional>
#include <memory>
#include <string>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/component.h>

namespace scrivet {

class TForm;

using TMessagePresenter = std::function<void(const std::string& message)>;

class SCRIVET_API TApplication : public TComponent {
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

    // Creates a form of class F owned by the application and reads the
    // description registered for F into it; the first form created becomes the
    // main form. When the description does not read, the form is freed, ref is
    // left as it was and the EReadError propagates.
    template <class F>
    void CreateForm(F*& ref)
    {
        auto form = std::make_unique<F>(this);
        F* created = form.get();
        AdoptForm(std::move(form));
        ref = created;
    }
    TForm* MainForm() const { return mainForm_; }

    // Handles the events that are waiting, then returns.
    void ProcessMessages();
    // Shows the main form and runs the message loop until it closes; returns at
    // once when there is no main form.
    void Run();

    // Performed by a form: closing the main form ends Run, and a form that is
    // destroyed is forgotten.
    void FormClosed(TForm& form);
    void FormDestroyed(TForm& form);

private:
    void AdoptForm(std::unique_ptr<TForm> form);

    struct Native;
    std::unique_ptr<Native> native_;
    std::string exeName_;
    TMessagePresenter presenter_;
    TForm* mainForm_ = nullptr;
};

extern SCRIVET_API TApplication* Application;

SCRIVET_API void ShowMessageOnStderr(const std::string& message);

}  // namespace scrivet
