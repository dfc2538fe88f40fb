// An action's shortcuts: one Qt shortcut per key, alive while the window is.
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <utility>
#include <vector>

#include <scrivet/platform/controls/action.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

namespace {
// The Qt key of a key code, and whether it is the keypad's; none when there is none.
std::pair<int, bool> QtKeyOf(uint16_t key)
{
    // Qt numbers these keys by their ASCII codes, so the code passes through unchanged.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return {key, false};
    // Both sets run without gaps, so the distance carries over: VK_F5 is 4 past VK_F1 and gives
    // Qt::Key_F5.
    if (key >= VK_F1 && key <= VK_F12) return {Qt::Key_F1 + (key - VK_F1), false};
    switch (key) {
    case VK_BACK: return {Qt::Key_Backspace, false};
    case VK_TAB: return {Qt::Key_Tab, false};
    case VK_RETURN: return {Qt::Key_Return, false};
    case VK_ESCAPE: return {Qt::Key_Escape, false};
    case VK_PRIOR: return {Qt::Key_PageUp, false};
    case VK_NEXT: return {Qt::Key_PageDown, false};
    case VK_END: return {Qt::Key_End, false};
    case VK_HOME: return {Qt::Key_Home, false};
    case VK_LEFT: return {Qt::Key_Left, false};
    case VK_UP: return {Qt::Key_Up, false};
    case VK_RIGHT: return {Qt::Key_Right, false};
    case VK_DOWN: return {Qt::Key_Down, false};
    // The keypad flag keeps this key apart from the main one: VK_SUBTRACT and VK_OEM_MINUS both
    // give Qt::Key_Minus and differ only in it.
    case VK_ADD: return {Qt::Key_Plus, true};
    case VK_SUBTRACT: return {Qt::Key_Minus, true};
    case VK_OEM_PLUS: return {Qt::Key_Equal, false};
    case VK_OEM_MINUS: return {Qt::Key_Minus, false};
    // Key 0 makes SequencesOf return an empty list, so no shortcut is made for such a code.
    default: return {0, false};
    }
}

// The key sequences of a shortcut: the key of "=" and "+" answers as either
// character, so Ctrl with it works with Shift held or not.
std::vector<QKeySequence> SequencesOf(TShortCut shortCut)
{
    // The low 13 bits are the key code; Shift, Ctrl and Alt are tested as flags on the whole
    // value.
    auto [key, keypad] = QtKeyOf(shortCut & 0x1FFF);
    if (!key) return {};
    Qt::KeyboardModifiers modifiers;
    if (keypad) modifiers |= Qt::KeypadModifier;
    if (shortCut & scShift) modifiers |= Qt::ShiftModifier;
    if (shortCut & scCtrl) modifiers |= Qt::ControlModifier;
    if (shortCut & scAlt) modifiers |= Qt::AltModifier;
    std::vector<QKeySequence> sequences{QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)))};
    // The keypad's plus does not come here, as its key is already Qt::Key_Plus, so it keeps a
    // single sequence.
    if (key == Qt::Key_Equal) sequences.emplace_back(QKeyCombination(modifiers, Qt::Key_Plus));
    return sequences;
}

// Holds the Qt shortcuts of one list of keys, all running the same function and switched on and
// off together.
class ShortCutPeer : public TShortCutPeer {
public:
    ShortCutPeer(QWidget* window, const std::vector<TShortCut>& keys, std::function<void()> run)
    {
        for (TShortCut k : keys) {
            for (const QKeySequence& sequence : SequencesOf(k)) {
                auto* shortcut = new QShortcut(sequence, window);
                shortcut->setContext(Qt::WindowShortcut);
                // Each connection holds its own copy of the function, and ends with the shortcut
                // it belongs to.
                QObject::connect(shortcut, &QShortcut::activated, shortcut, run);
                shortcuts_.emplace_back(shortcut);
            }
        }
    }
    ~ShortCutPeer() override
    {
        // A shortcut the window has already deleted reads as null here, and deleting null does
        // nothing.
        for (auto& s : shortcuts_) delete s.data();
    }

    void SetEnabled(bool enabled) override
    {
        for (auto& s : shortcuts_)
            if (s) s->setEnabled(enabled);
    }

private:
    // The window, as parent, may delete the shortcuts before this object goes. QPointer then turns
    // null, which prevents a second delete and lets SetEnabled skip them.
    std::vector<QPointer<QShortcut>> shortcuts_;
};
}  // namespace

std::unique_ptr<TShortCutPeer> CreateShortCutPeer(TWinControl& window, const std::vector<TShortCut>& keys,
                                                  std::function<void()> run)
{
    QtWindowPeer* peer = QtWindowPeer::FromPeer(&window.Peer());
    return std::make_unique<ShortCutPeer>(peer ? peer->Widget() : nullptr, keys, std::move(run));
}

}  // namespace scrivet
