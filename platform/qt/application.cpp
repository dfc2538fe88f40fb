#include <scrivet/platform/core/application.h>

#include <QApplication>
#include <QEventLoop>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/forms/form_reader.h>
#include <scrivet/platform/qt/accessible.h>
#include <scrivet/platform/qt/message_box.h>

namespace scrivet {

TApplication* Application = nullptr;

struct TApplication::Native {
    std::unique_ptr<QApplication> app;
    // The loop of Run while it runs.
    QEventLoop* loop = nullptr;
};

namespace {
std::string ExecutablePath(char** argv)
{
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) return std::string(buffer, static_cast<size_t>(n));
    return argv && argv[0] ? argv[0] : "";
}

// The toolkit wants a private runtime folder and complains on every start when
// the session names none (a console, a container, CI). A folder of our own in
// the temporary folder serves, if it really is ours and closed to others.
void EnsureRuntimeDirectory()
{
    if (std::getenv("XDG_RUNTIME_DIR")) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/scrivet-runtime-" + std::to_string(getuid());
    mkdir(dir.c_str(), 0700);
    struct stat info {};
    if (lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 0777) != 0700)
        return;
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}
}  // namespace

TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr), native_(std::make_unique<Native>())
{
    // Without a screen to show on, windows render offscreen instead of failing.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    EnsureRuntimeDirectory();
    native_->app = std::make_unique<QApplication>(argc, argv);
    InstallAccessibleFactory();
    // The main form decides when Run ends, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    exeName_ = ExecutablePath(argv);
    Application = this;
}

TApplication::~TApplication()
{
    // Forms and their windows go while the toolkit still runs.
    DestroyComponents();
    if (Application == this) Application = nullptr;
}

bool TApplication::HasDisplay() const
{
    QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

void TApplication::PresentMessage(const std::string& message)
{
    if (presenter_) {
        presenter_(message);
        return;
    }
    if (!HasDisplay()) {
        ShowMessageOnStderr(message);
        return;
    }
    CreateMessageBox(message)->exec();
}

void TApplication::ProcessMessages() { QApplication::processEvents(); }

void TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    ReadFormDescription(*form);
    if (!mainForm_) mainForm_ = form.get();
    form.release();  // owned by the application from its construction
}

void TApplication::Run()
{
    if (!mainForm_) return;
    QEventLoop loop;
    native_->loop = &loop;
    mainForm_->Show();
    loop.exec();
    native_->loop = nullptr;
}

void TApplication::FormClosed(TForm& form)
{
    if (&form == mainForm_ && native_->loop) native_->loop->quit();
}

void TApplication::FormDestroyed(TForm& form)
{
    if (&form != mainForm_) return;
    mainForm_ = nullptr;
    if (native_->loop) native_->loop->quit();
}

void ShowMessageOnStderr(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

}  // namespace scrivet
