// The memo's window: a plain-text editor that reports every edit to the memo.
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <scrivet/platform/controls/memo.h>
#include <scrivet/platform/qt/colors.h>
#include <scrivet/platform/qt/focus_frame.h>
#include <scrivet/platform/qt/text_engine.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

namespace {
// The editor takes only text from the clipboard. The toolkit's own insert
// crashes on clipboard data that holds nothing, which is what a paste gets,
// by key or by the middle button, when nothing has been copied.
class MemoEditor : public WithFocusFrame<QPlainTextEdit> {
protected:
    bool canInsertFromMimeData(const QMimeData* source) const override { return HoldsText(source); }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (HoldsText(source)) QPlainTextEdit::insertFromMimeData(source);
    }

private:
    static bool HoldsText(const QMimeData* source) { return source && source->hasText() && !source->text().isEmpty(); }
};

class MemoPeer : public QtPeer<TMemoPeer> {
public:
    MemoPeer(TMemo& memo, MemoEditor* editor) : QtPeer(memo, editor), editor_(editor)
    {
        // Tab moves on to the next control, as in every other control of a form.
        editor->setTabChangesFocus(true);
        SetText(memo.EditorText());
        SetScrollBars(memo.ScrollBars());
        SetWordWrap(memo.WordWrap());
        SetReadOnly(memo.ReadOnly());
        QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [this] { Edited(); });
    }

    void SetText(const std::string& text) override
    {
        QSignalBlocker block(editor_);
        editor_->setPlainText(DecodeText(text));
    }

    void SetScrollBars(TScrollStyle scrollBars) override
    {
        bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
        bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
        editor_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        editor_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }

    void SetWordWrap(bool wordWrap) override
    {
        editor_->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    }

    void SetReadOnly(bool readOnly) override { editor_->setReadOnly(readOnly); }

    void SetColor(TColor color) override
    {
        QPalette palette = editor_->palette();
        palette.setColor(QPalette::Base, ToQColor(color, palette));
        editor_->setPalette(palette);
    }

    void SetFont(const TFont& font) override
    {
        editor_->setFont(ToQFont(font));
        QPalette palette = editor_->palette();
        palette.setColor(QPalette::Text, ToQColor(font.Color(), palette));
        editor_->setPalette(palette);
    }

private:
    void Edited()
    {
        // The raw text keeps non-breaking spaces; blocks and soft breaks both end a line.
        QString text = editor_->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
        std::string utf8 = text.toStdString();
        RunEvent([&](TWinControl& memo) { static_cast<TMemo&>(memo).TextEdited(utf8); });
    }

    QPlainTextEdit* editor_;
};
}  // namespace

std::unique_ptr<TMemoPeer> CreateMemoPeer(TMemo& memo) { return std::make_unique<MemoPeer>(memo, new MemoEditor); }

}  // namespace scrivet
