/*
 * Keeps a text and its editor settings in the control and passes them to the native editor once
 * there is one. User edits come back through TextEdited, which updates the lines without writing
 * to the editor again.
 */
#include <scrivet/platform/controls/memo.h>

namespace scrivet {

TMemo::TMemo(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 89);
    SetColor(clWindow);
    SetTabStop(true);
}

std::unique_ptr<TWindowPeer> TMemo::CreatePeer()
{
    auto peer = CreateMemoPeer(*this);
    // Borrowed: ownership leaves with the returned pointer, and this one keeps the memo's own
    // interface in reach.
    memoPeer_ = peer.get();
    return peer;
}

void TMemo::SetLines(const TStringList& lines)
{
    lines_ = lines;
    if (memoPeer_) memoPeer_->SetText(EditorText());
}

std::string TMemo::EditorText() const
{
    std::string text = lines_.Text();
    if (!text.empty()) text.pop_back();  // no empty line after the last one
    return text;
}

void TMemo::TextEdited(const std::string& text) { lines_.SetText(text); }

void TMemo::SetScrollBars(TScrollStyle scrollBars)
{
    scrollBars_ = scrollBars;
    if (memoPeer_) memoPeer_->SetScrollBars(scrollBars);
}

void TMemo::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    if (memoPeer_) memoPeer_->SetWordWrap(wordWrap);
}

void TMemo::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    if (memoPeer_) memoPeer_->SetReadOnly(readOnly);
}

}  // namespace scrivet
