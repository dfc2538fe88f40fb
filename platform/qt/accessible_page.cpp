// The layout box as a screen reader sees it: a read-only document whose text is
// the words the box paints, and whose children are the page's other items. The
// text is built from the control's description the first time a reader asks
// after the page changed, never while no reader listens.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <unordered_map>

#include <scrivet/platform/controls/label.h>
#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/graphics/textmetrics.h>
#include <scrivet/platform/qt/accessible.h>
#include <scrivet/platform/qt/colors.h>
#include <scrivet/platform/qt/text_engine.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

ControlAccessible::ControlAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

// Looked up on each call and not stored. The result can be null, so Control, ScreenRect and the
// document's methods test it before use.
QtWindowPeer* ControlAccessible::Peer() const { return QtWindowPeer::FromWidget(object()); }

TWinControl* ControlAccessible::Control() const
{
    QtWindowPeer* peer = Peer();
    return peer ? peer->Control() : nullptr;
}

// A widget inside a scroll area sits in the area's viewport. The viewport is passed over, so the
// reader climbs from the widget straight to the area. A widget with no parent is left to Qt's own
// answer.
QAccessibleInterface* ControlAccessible::parent() const
{
    QWidget* up = widget()->parentWidget();
    if (!up) return QAccessibleWidget::parent();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(up->parentWidget()); area && area->viewport() == up)
        up = area;
    return QAccessible::queryAccessibleInterface(up);
}

// Turns a rectangle in page coordinates into screen coordinates. With the client area at (100,200)
// on the screen and the page scrolled by (0,50), a box at (10,80) lands at (110,230). It is empty
// when there is no peer, control or container. offsetAtPoint does the reverse, so the two have to
// change together.
QRect ControlAccessible::ScreenRect(const QRect& content) const
{
    QtWindowPeer* peer = Peer();
    if (!peer || !peer->Control() || !peer->Container()) return {};
    const TPoint scroll = peer->Control()->ScrollOffset();
    const QPoint origin = peer->Container()->mapToGlobal(peer->ClientOrigin());
    return content.translated(origin.x() - scroll.x, origin.y() - scroll.y);
}

namespace {
// Goes by width and height because QRect's own right and bottom name the last pixel inside, one
// less than left plus width.
QRect ToQRect(const TRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// An item stands in the text as this one character.
constexpr std::string_view ObjectText = "\xEF\xBF\xBC";

// How many bytes the text starts with below 0x80, eight at a time.
std::size_t AsciiPrefix(std::string_view text)
{
    // The first loop only finds the block of eight that holds a high byte; the second finds the
    // byte itself and also takes a tail shorter than eight. For ten ASCII letters and one two-byte
    // character, the first loop stops at 8 and the second at 10.
    std::size_t n = 0;
    for (uint64_t eight = 0; n + 8 <= text.size(); n += 8) {
        // Copied rather than read through a cast pointer, as the text may start at any address.
        // The mask is the same in each byte, so byte order does not matter.
        std::memcpy(&eight, text.data() + n, 8);
        if (eight & 0x8080808080808080u) break;
    }
    while (n < text.size() && static_cast<unsigned char>(text[n]) < 0x80) ++n;
    return n;
}

// The whole text decoded as DecodeText does, each stretch of ASCII widened at
// once. Cut between an ASCII byte and the rest, no character of UTF-8 is cut.
QString DecodeWholeText(std::string_view text)
{
    QString out;
    // A UTF-8 character takes no more UTF-16 units than it has bytes, so the byte count is room
    // enough and the appends below need not grow the string.
    out.reserve(static_cast<qsizetype>(text.size()));
    // Each round takes at least one byte, since the byte at hand is either ASCII or not, so the
    // loop ends. Either stretch may be empty: text that starts with an accented letter has an
    // ASCII stretch of 0.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t ascii = AsciiPrefix(text.substr(at));
        out.append(QLatin1StringView(text.data() + at, static_cast<qsizetype>(ascii)));
        at += ascii;
        std::size_t end = at;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
        AppendDecodedText(out, text.substr(at, end - at));
        at = end;
    }
    return out;
}

class PageDocument;

// One item of the page: a marker, an icon, a picture, a rule, a frame or a
// link (a word of the text that leads somewhere: its target is its
// description, for bridges that carry no hyperlink interface, and its anchor).
class PageItem : public QAccessibleInterface, public QAccessibleActionInterface, public QAccessibleHyperlinkInterface {
public:
    // The description is held by the item itself, so name, role and state can still be answered
    // after the page has moved on. The generation records which page the item came from.
    PageItem(const PageDocument& doc, TControl* control, TAccessibleInfo info, unsigned generation)
        : doc_(doc), control_(control), info_(std::move(info)), generation_(generation)
    {
    }

    bool isValid() const override;
    // An item has no QObject behind it, so Qt cannot find its interface by object. That is why the
    // document registers it and keeps its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return DecodeText(info_.name);
        if (t == QAccessible::Description) return DecodeText(info_.description);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override
    {
        switch (info_.role) {
        case TAccessibleRole::Button: return QAccessible::Button;
        case TAccessibleRole::Graphic: return QAccessible::Graphic;
        case TAccessibleRole::Separator: return QAccessible::Separator;
        case TAccessibleRole::Grouping: return QAccessible::Grouping;
        case TAccessibleRole::Link: return QAccessible::Link;
        default: return QAccessible::NoRole;
        }
    }
    QAccessible::State state() const override;
    // The casts matter: each interface is a separate base at its own address within the item, and
    // a void pointer carries no type to adjust it by. An item that cannot be pressed offers no
    // action interface, even when it is a link.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && info_.pressable) return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::HyperlinkInterface && IsLink()) return static_cast<QAccessibleHyperlinkInterface*>(this);
        return nullptr;
    }

    // A link's one action is the jump to its target.
    QStringList actionNames() const override { return {IsLink() ? JumpAction() : pressAction()}; }
    // doAction compares the name it is given with actionNames, so what the reader is told and what
    // it sends back come from this one place.
    static QString JumpAction() { return QStringLiteral("jump"); }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    const TControl* Control() const { return control_; }

    // The hyperlink interface.
    QString anchor() const override { return DecodeText(info_.name); }
    QString anchorTarget() const override { return DecodeText(info_.description); }
    int startIndex() const override;
    int endIndex() const override;

private:
    bool IsLink() const { return info_.role == TAccessibleRole::Link; }

    // A reference, so the item must be deleted before the document. The document's destructor sees
    // to that.
    const PageDocument& doc_;
    // Followed only after isValid has said yes, in rect and doAction. Elsewhere it serves as an
    // address to compare or look up, which asks nothing of the control itself.
    TControl* control_;
    TAccessibleInfo info_;
    unsigned generation_;
};

// Answers the reader from its own UTF-16 copy of the page's text. Queries that need the text call
// Sync first, which rebuilds everything when the control's generation has moved, so no offset, run
// index or item reference may be kept across a Sync. Offsets from the reader count UTF-16 units
// and those of the control count characters; ToUnits and FromUnits stand between the two.
class PageDocument : public ControlAccessible, public QAccessibleTextInterface {
public:
    explicit PageDocument(QWidget* widget) : ControlAccessible(widget, QAccessible::Document) {}
    // Items still waiting to go refer to the document: they go with it.
    ~PageDocument() override
    {
        // Retire moves the current items into retired_ and sets a timer for them; the next line
        // then deletes them at once. The timer, when it comes, skips ids that are already gone.
        Retire();
        DeleteInterfaces(retired_);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return ControlAccessible::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = ControlAccessible::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    int childCount() const override { return Sync() ? static_cast<int>(items_.size()) : 0; }
    QAccessibleInterface* child(int index) const override;
    // The parameter hides the method of the same name, hence the qualified call. Addresses can be
    // compared because child registers one interface for an item and hands out that same one until
    // the page is rebuilt.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (PageDocument::child(i) == child) return i;
        return -1;
    }
    // Takes screen coordinates, as rect gives them. Where items overlap, the first in page order
    // wins, and a child without an interface is skipped.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        return nullptr;
    }

    // Asks the control directly without Sync, so an item's state can be read without rebuilding
    // the page that the item belongs to.
    const TControl* FocusedControl() const
    {
        TWinControl* control = Control();
        return control ? control->AccessibleFocus() : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const TControl* focused = FocusedControl();
        if (!focused || !Sync()) return nullptr;
        for (int i = 0; i < static_cast<int>(items_.size()); ++i)
            if (items_[i].control == focused) return child(i);
        return nullptr;
    }

    // The item, the document and the control must all be at the same generation. If an item and
    // the document are at 4 while the control has gone on to 5, the item is already out of date
    // although nothing has been rebuilt yet. There is no Sync here, so asking changes nothing.
    bool IsCurrent(unsigned generation) const
    {
        TWinControl* control = Control();
        return control && built_ && generation == generation_ && control->AccessibleTextGeneration() == generation_;
    }

    // Where a control's words stand in the text; -1 for none.
    std::pair<int, int> TextRange(const TControl* control) const
    {
        // RunOf does the Sync, so it has to come before starts_ is read. The last run has an end
        // too, because starts_ holds one entry more than there are runs.
        const int run = RunOf(control);
        return run < 0 ? std::pair{-1, -1} : std::pair{starts_[run], starts_[run + 1]};
    }

    // Performs an item's press as the window's own event.
    void Press(TControl* item) const
    {
        if (QtWindowPeer* peer = Peer()) peer->RunEvent([item](TWinControl&) { item->Click(); });
    }

    // Events.
    void PageChanged()
    {
        // Taken before Sync, which replaces text_. The event then tells of the whole old text at
        // offset 0 giving way to the whole new one; no smaller difference is worked out.
        const QString old = text_;
        if (!Sync()) return;
        QAccessibleTextUpdateEvent event(object(), 0, old, text_);
        QAccessible::updateAccessibility(&event);
    }
    // A range selected at once changes many words: the reader hears once,
    // after the change, of the selection as it then is.
    void SelectionChanged()
    {
        // Selecting five words can bring five calls. The first sets the timer and the other four
        // return here, until AnnounceSelection clears the flag.
        if (selectionPending_) return;
        selectionPending_ = true;
        // Asked for again when it is time: the interface may be gone by then.
        QTimer::singleShot(0, object(), [widget = object()] {
            auto* doc = dynamic_cast<PageDocument*>(QAccessible::queryAccessibleInterface(widget));
            if (doc) doc->AnnounceSelection();
        });
    }
    void AnnounceSelection()
    {
        // Cleared before the event goes out, so a change made while the reader handles the event
        // gets an announcement of its own. With nothing selected the range told is 0 to 0; with
        // several ranges it is the first.
        selectionPending_ = false;
        const auto ranges = Selections();
        const auto range = ranges.empty() ? std::pair<int, int>{0, 0} : ranges.front();
        QAccessibleTextSelectionEvent event(object(), range.first, range.second);
        QAccessible::updateAccessibility(&event);
    }
    void CaretMoved()
    {
        if (!Sync()) return;
        QAccessibleTextCursorEvent event(object(), cursorPosition());
        QAccessible::updateAccessibility(&event);
    }
    void ItemEvent(const TControl* item, bool stateChange)
    {
        // Sync comes first so that the item is looked for on the page as it is now. A control that
        // is not among the items causes no event.
        if (!Sync()) return;
        for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
            if (items_[i].control != item) continue;
            QAccessibleInterface* iface = child(i);
            if (!iface) return;
            if (stateChange) {
                // These flags say which states changed, not what they are now. The reader asks the
                // item's state for the values.
                QAccessible::State changed;
                changed.expanded = true;
                changed.collapsed = true;
                QAccessibleStateChangeEvent event(iface, changed);
                QAccessible::updateAccessibility(&event);
            } else {
                QAccessibleEvent event(iface, QAccessible::Focus);
                QAccessible::updateAccessibility(&event);
            }
            return;
        }
    }

    // The text interface.
    void selection(int index, int* start, int* end) const override
    {
        const auto ranges = Selections();
        if (index < 0 || index >= static_cast<int>(ranges.size())) {
            *start = *end = 0;
            return;
        }
        *start = ranges[index].first;
        *end = ranges[index].second;
    }
    int selectionCount() const override { return static_cast<int>(Selections().size()); }
    // The selection is the text selection when there is one, else the words
    // the reader selected by clicking; a client sets the text selection.
    void addSelection(int start, int end) override { SetSelection(start, end); }
    void removeSelection(int) override
    {
        if (TWinControl* control = Control(); control && Sync()) {
            // The caret is already counted in the control's characters, so it goes back without
            // FromUnits. A range that starts and ends at the caret leaves nothing selected.
            const int caret = control->AccessibleCaret();
            control->SetAccessibleTextSelection({caret, caret});
        }
    }
    void setSelection(int, int start, int end) override { SetSelection(start, end); }
    int cursorPosition() const override
    {
        TWinControl* control = Control();
        // Sync has to run before ToUnits, which reads wide_ and would otherwise count by the old
        // page.
        return control && Sync() ? ToUnits(control->AccessibleCaret()) : 0;
    }
    void setCursorPosition(int position) override
    {
        if (TWinControl* control = Control(); control && Sync()) control->SetAccessibleCaret(FromUnits(position));
    }
    QString text(int start, int end) const override
    {
        if (!Sync()) return {};
        // A negative end means the end of the text. The start is clamped first because it is the
        // lower bound for the end: in a text of 10 units, a request from 8 to 3 becomes 8 to 8 and
        // gives an empty string.
        start = std::clamp(start, 0, static_cast<int>(text_.size()));
        end = end < 0 ? static_cast<int>(text_.size()) : std::clamp(end, start, static_cast<int>(text_.size()));
        return text_.mid(start, end - start);
    }
    // Declaring text(int, int) in this class hides the base's text of one argument, so it is
    // forwarded by hand.
    QString text(QAccessible::Text t) const override { return ControlAccessible::text(t); }
    // Finds the unit at the offset, then the one that holds the position just before it. In "one
    // two", offset 5 lies in "two" at 4 to 7, and position 3 then gives "one " at 0 to 4. A start
    // of 0 or -1 means that nothing stands before.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        *start = *end = -1;
        if (!Sync()) return {};
        Unit(offset, type, start, end);
        if (*start <= 0) {
            *start = *end = -1;
            return {};
        }
        Unit(*start - 1, type, start, end);
        return text_.mid(*start, *end - *start);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        *start = *end = -1;
        if (!Sync()) return {};
        Unit(offset, type, start, end);
        if (*end < 0 || *end >= static_cast<int>(text_.size())) {
            *start = *end = -1;
            return {};
        }
        // A unit's end is exclusive, so it is also the first offset of the next unit.
        Unit(*end, type, start, end);
        return text_.mid(*start, *end - *start);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        *start = *end = -1;
        if (!Sync()) return {};
        Unit(offset, type, start, end);
        return *start < 0 ? QString() : text_.mid(*start, *end - *start);
    }
    int characterCount() const override { return Sync() ? static_cast<int>(text_.size()) : 0; }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start, int) override
    {
        if (!Sync() || start < 0 || start >= static_cast<int>(text_.size())) return;
        const TControl* shown = source_->runs[RunAt(start)].control;
        if (!shown) shown = source_->runs[RunAt(start) + 1].control;
        if (auto* box = dynamic_cast<TScrollBox*>(Control()); box && shown) box->ScrollInView(shown);
    }
    // Each run's font and colours, in the words Qt's own text widgets use.
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        // Outside the text the range stays empty at the offset asked for.
        if (!Sync() || offset < 0 || offset >= static_cast<int>(text_.size())) return {};
        const int run = RunAt(offset);
        *start = starts_[run];
        *end = starts_[run + 1];
        const TControl* shown = source_->runs[run].control;
        // A separator reads as the word before it.
        if (!shown && run > 0) shown = source_->runs[run - 1].control;
        return shown ? Attributes(*shown) : QString();
    }

private:
    // Brings the text up to the control's page; false without a control.
    bool Sync() const
    {
        // Cheap when nothing changed: only the generations are compared. The const_cast is there
        // because Qt's queries are const, while answering one may have to build the text.
        TWinControl* control = Control();
        if (!control) return false;
        if (built_ && generation_ == control->AccessibleTextGeneration()) return true;
        const TAccessibleText* source = control->AccessibleText();
        if (!source) return false;
        // The generation is read after AccessibleText has returned, so the number stored is the
        // one that stands once the text has been made.
        const_cast<PageDocument*>(this)->Rebuild(*source, control->AccessibleTextGeneration());
        return true;
    }

    void Rebuild(const TAccessibleText& source, unsigned generation)
    {
        // Has to come first: it collects the old items from ids_, which is overwritten below.
        Retire();
        source_ = &source;
        generation_ = generation;
        built_ = true;
        text_ = DecodeWholeText(source.all);
        items_ = source.items;
        // Zero means that no interface has been made for the item yet; child fills it in.
        ids_.assign(items_.size(), 0);
        wide_.clear();
        // The last start is the end of the text, counted in characters. If the decoded text has as
        // many units, it holds no surrogate pairs and no offset needs converting.
        const int chars = source.starts.empty() ? 0 : source.starts.back();
        if (text_.size() == chars) {
            // Every character one unit: the control's offsets are the text's.
            starts_ = source.starts;
            rowStarts_ = source.rowStarts;
        } else {
            // Here i counts units and at counts characters. For "a", a two-unit character and "b",
            // the second is noted as character 1, its low half is skipped, and "b" is unit 3 but
            // character 2.
            for (int i = 0, at = 0; i < static_cast<int>(text_.size()); ++i, ++at) {
                if (!text_[i].isHighSurrogate()) continue;
                wide_.push_back(at);
                ++i;
            }
            // ToUnits needs wide_ complete, so this follows the loop above. starts_ is a view of
            // unitStarts_ and is set only once that is filled, as growing the vector can move its
            // storage.
            unitStarts_.clear();
            for (int start : source.starts) unitStarts_.push_back(ToUnits(start));
            starts_ = unitStarts_;
            rowStarts_.clear();
            for (int row : source.rowStarts) rowStarts_.push_back(ToUnits(row));
        }
        // It maps the old page's controls to old run numbers. RunOf fills it again when next
        // asked.
        runOf_.clear();
    }

    // The item interfaces of an old page go once the reader's current call is
    // over: an item's own press may be what rebuilt the page.
    void Retire()
    {
        // Forgets the ids that an earlier timer has already deleted, so the list does not grow
        // with each page.
        std::erase_if(retired_, [](QAccessible::Id id) { return !QAccessible::accessibleInterface(id); });
        std::vector<QAccessible::Id> old;
        for (QAccessible::Id id : ids_)
            if (id) old.push_back(id);
        ids_.clear();
        if (old.empty()) return;
        retired_.insert(retired_.end(), old.begin(), old.end());
        // The timer holds its own copy of the ids and not the document, which may be gone when it
        // fires.
        QTimer::singleShot(0, qApp, [old] { DeleteInterfaces(old); });
    }
    // An id can be reached twice, by the timer and by the destructor, so each is looked up before
    // it is deleted.
    static void DeleteInterfaces(const std::vector<QAccessible::Id>& ids)
    {
        for (QAccessible::Id id : ids)
            if (QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
    }

    // Finds the first run that starts after the offset and steps back one. With starts 0, 3, 4 and
    // 7, offset 3 gives run 1. The offset must lie inside the text: 7 would give 3, which is no
    // run, so callers check the range first.
    int RunAt(int offset) const
    {
        auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
        return static_cast<int>(it - starts_.begin()) - 1;
    }

    int RunOf(const TControl* control) const
    {
        if (!Sync()) return -1;
        // Built on first use after a rebuild. Separators have no control and stay out of the map,
        // so looking up null gives -1. A control with several runs keeps its first.
        if (runOf_.empty())
            for (int i = 0; i < static_cast<int>(source_->runs.size()); ++i)
                if (source_->runs[i].control) runOf_.emplace(source_->runs[i].control, i);
        auto found = runOf_.find(control);
        return found == runOf_.end() ? -1 : found->second;
    }

    void SetSelection(int start, int end)
    {
        if (TWinControl* control = Control(); control && Sync())
            control->SetAccessibleTextSelection({FromUnits(start), FromUnits(end)});
    }

    // The control counts characters; the text here counts UTF-16 units, which
    // differ only past a character outside the basic plane.
    int ToUnits(int chars) const
    {
        // Adds one for each wide character that stands before the position. With character 1 wide,
        // character 1 is still unit 1, but character 2 is unit 3.
        return chars + static_cast<int>(std::lower_bound(wide_.begin(), wide_.end(), chars) - wide_.begin());
    }
    int FromUnits(int units) const
    {
        // Takes one off for each wide character that begins before the unit. With character 1
        // wide, unit 3 gives 2; unit 2, the low half of the pair, gives 1, the character it
        // belongs to.
        int chars = units;
        for (int wide : wide_)
            if (ToUnits(wide) < units) --chars;
        return chars;
    }

    // The unit of the kind that holds the offset. Words and the separators
    // between them are units of their own; a line ends with its line break.
    void Unit(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const
    {
        const int size = static_cast<int>(text_.size());
        // A caret behind the last character still gets the last word, line or sentence. Asked for
        // a single character there, the answer is that there is none.
        if (offset >= size && size > 0 && type != QAccessible::CharBoundary) offset = size - 1;
        if (offset < 0 || offset >= size) {
            *start = *end = -1;
            return;
        }
        switch (type) {
        case QAccessible::CharBoundary:
            *start = offset;
            *end = offset + (text_[offset].isHighSurrogate() && offset + 1 < size ? 2 : 1);
            return;
        case QAccessible::WordBoundary: {
            // A word and the spaces after it; a line break stands alone.
            int run = RunAt(offset);
            const auto& runs = source_->runs;
            // The space belongs to the word before it, so step back to that word. In "one two",
            // offsets 0 to 3 all give 0 to 4.
            if (!runs[run].control && source_->Text(runs[run]) == " " && run > 0) --run;
            *start = starts_[run];
            *end = starts_[run + 1];
            if (runs[run].control && run + 1 < static_cast<int>(runs.size()) && !runs[run + 1].control &&
                source_->Text(runs[run + 1]) == " ")
                *end = starts_[run + 2];
            return;
        }
        case QAccessible::SentenceBoundary: {
            // A sentence ends after ". ", "! " or "? ", and with its markup line.
            auto endsBefore = [&](int i) {
                // Tells whether a sentence ends just before i. In "Hi. Go", offset 5 walks back to
                // 4, as the two characters before it are a full stop and a space, and on to 6, the
                // end of the text.
                if (i <= 0 || i >= size) return i == size;
                const QChar c = text_[i - 1];
                if (c == u'\n') return true;
                return c == u' ' && i >= 2 && (text_[i - 2] == u'.' || text_[i - 2] == u'!' || text_[i - 2] == u'?');
            };
            *start = offset;
            while (*start > 0 && !endsBefore(*start)) --*start;
            *end = offset + 1;
            while (*end < size && !endsBefore(*end)) ++*end;
            return;
        }
        // The row that holds the offset is the one before the first that starts after it. With
        // rows at 0, 12 and 25, offset 12 gives 12 to 25.
        case QAccessible::LineBoundary: {
            // The rows the text stands in on the screen.
            auto row = std::upper_bound(rowStarts_.begin(), rowStarts_.end(), offset);
            *start = row == rowStarts_.begin() ? 0 : *(row - 1);
            *end = row == rowStarts_.end() ? size : *row;
            return;
        }
        case QAccessible::NoBoundary:
            *start = 0;
            *end = size;
            return;
        // The search backwards starts one before the offset, so a line break belongs to the line
        // it ends: in "ab", break, "cd", offset 2 gives 0 to 3. Offset 0 is handled apart, because
        // lastIndexOf takes -1 to mean the last character.
        default: {
            // A paragraph: a markup line with its line break.
            *start = offset > 0 ? static_cast<int>(text_.lastIndexOf(u'\n', offset - 1)) + 1 : 0;
            const int lineBreak = static_cast<int>(text_.indexOf(u'\n', offset));
            *end = lineBreak < 0 ? size : lineBreak + 1;
        }
        }
    }

    std::vector<std::pair<int, int>> Selections() const
    {
        std::vector<std::pair<int, int>> ranges;
        if (!Sync()) return ranges;
        // A text selection hides the words selected by clicking; the two are not mixed.
        if (const TTextRange range = Control()->AccessibleTextSelection(); !range.Empty()) {
            ranges.emplace_back(ToUnits(range.start), ToUnits(range.end));
            return ranges;
        }
        const auto& runs = source_->runs;
        // A range grows when just one run, the separator, lies between it and the next selected
        // word. With starts 0, 3, 4 and 7 and both words selected, the first range ends at 3,
        // where the separator begins, and becomes 0 to 7. A range already in the list means an
        // earlier run exists, so i - 1 is a valid index.
        for (int i = 0; i < static_cast<int>(runs.size()); ++i) {
            if (!runs[i].control || !runs[i].control->AccessibleSelected()) continue;
            // Words selected one after the other read as one selection.
            if (!ranges.empty() && ranges.back().second == starts_[i - 1])
                ranges.back().second = starts_[i + 1];
            else
                ranges.emplace_back(starts_[i], starts_[i + 1]);
        }
        return ranges;
    }

    QRect ContentRect(int offset) const;
    QString Attributes(const TControl& shown) const;

    // Not owned: it points at the control's own description, and starts_ may view into it as well.
    // Both are good only for the generation they were taken at, so read them after a Sync that
    // returned true.
    mutable const TAccessibleText* source_ = nullptr;
    // Tells a document that has not been built yet from one built at generation 0.
    mutable bool built_ = false;
    mutable unsigned generation_ = 0;
    QString text_;
    // Where each run begins in the text, and the text's end: the control's
    // own starts while every character is one unit, else unitStarts_.
    std::span<const int> starts_;
    std::vector<int> unitStarts_;
    std::vector<TAccessibleText::TItem> items_;
    // The registered interface of each item, made when first asked for.
    mutable std::vector<QAccessible::Id> ids_;
    // Items of old pages not yet deleted.
    std::vector<QAccessible::Id> retired_;
    mutable std::unordered_map<const TControl*, int> runOf_;
    // The character offsets of the characters outside the basic plane.
    std::vector<int> wide_;
    // Where each row on the screen begins in the text.
    std::vector<int> rowStarts_;
    bool selectionPending_ = false;
};

bool PageItem::isValid() const { return doc_.IsCurrent(generation_); }
QWindow* PageItem::window() const { return doc_.window(); }
QAccessibleInterface* PageItem::parent() const { return const_cast<PageDocument*>(&doc_); }
QAccessible::State PageItem::state() const
{
    QAccessible::State s;
    s.invisible = !info_.visible;
    s.focusable = info_.pressable;
    s.linked = IsLink();
    // Only addresses are compared, so this can be asked of an item whose page is gone.
    s.focused = doc_.FocusedControl() == control_;
    s.expandable = info_.expandable;
    // Expanded and collapsed are both false for an item that cannot expand, so the reader does not
    // call a plain item collapsed.
    s.expanded = info_.expandable && info_.expanded;
    s.collapsed = info_.expandable && !info_.expanded;
    return s;
}

QRect PageItem::rect() const { return isValid() ? doc_.ScreenRect(ToQRect(control_->BoundsRect())) : QRect(); }

void PageItem::doAction(const QString& name)
{
    // isValid stands before the press because Press goes on to use the control. An unknown name,
    // an item that cannot be pressed or an old page leaves the call without effect.
    if (name == actionNames().front() && info_.pressable && isValid()) doc_.Press(control_);
}

int PageItem::startIndex() const { return doc_.TextRange(control_).first; }
int PageItem::endIndex() const { return doc_.TextRange(control_).second; }

QAccessibleInterface* PageDocument::child(int index) const
{
    if (!Sync() || index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    const TAccessibleText::TItem& item = items_[index];
    // A control with a window of its own is represented by that widget's interface, which Qt
    // keeps. Its entry in ids_ stays 0, so Retire leaves it alone.
    if (item.control->IsWindowControl()) {
        // A table far from the view gets its window when a reader asks for it.
        QtWindowPeer* peer = QtWindowPeer::FromPeer(&static_cast<TWinControl*>(item.control)->Peer());
        return peer && peer->Widget() ? QAccessible::queryAccessibleInterface(peer->Widget()) : nullptr;
    }
    QAccessible::Id& id = ids_[index];
    // Registering hands the interface to Qt's cache, so it is deleted through its id and not with
    // delete.
    if (!id) id = QAccessible::registerAccessibleInterface(new PageItem(*this, item.control, item.info, generation_));
    return QAccessible::accessibleInterface(id);
}

// Works in page coordinates and expects a Sync and an offset inside the text; characterRect sees
// to both and moves the result to the screen.
QRect PageDocument::ContentRect(int offset) const
{
    const auto& runs = source_->runs;
    const int run = RunAt(offset);
    if (const TControl* shown = runs[run].control) {
        const TRect bounds = shown->BoundsRect();
        if (source_->Text(runs[run]) == ObjectText) return ToQRect(bounds);
        const QString word = text_.mid(starts_[run], starts_[run + 1] - starts_[run]);
        const int index = offset - starts_[run];
        // A character's edges are the widths of the word without it and with it. If the first two
        // letters measure 14 and the first three 20, the third starts 14 from the left and is 6
        // wide.
        const int from = TextWidth(shown->Font(), word.left(index).toStdString());
        const int to = TextWidth(shown->Font(), word.left(index + 1).toStdString());
        return QRect(bounds.left + from, bounds.top, to - from, bounds.Height());
    }
    // A separator spans the gap between its words on one row, and is empty
    // where the line breaks.
    const TControl* before = run > 0 ? runs[run - 1].control : nullptr;
    const TControl* after = run + 1 < static_cast<int>(runs.size()) ? runs[run + 1].control : nullptr;
    if (!before) return {};
    const TRect left = before->BoundsRect();
    // With the word before ending at 40 and the next starting at 45 on the same top, the space is
    // 5 wide. If the next word stands elsewhere, the width is 0 at the end of the word before.
    if (after && after->Top() == left.top && after->Left() >= left.right)
        return QRect(left.right, left.top, after->Left() - left.right, left.Height());
    return QRect(left.right, left.top, 0, left.Height());
}

QString PageDocument::Attributes(const TControl& shown) const
{
    const QPalette palette = widget()->palette();
    auto rgb = [&](TColor color) {
        const QColor c = ToQColor(color, palette);
        return QString("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    const TFont& font = shown.Font();
    const auto* label = dynamic_cast<const TLabel*>(&shown);
    // A label that paints its own background reports that colour. Behind any other control the
    // page's colour shows.
    const TColor background = label && !label->Transparent() ? label->Color() : Control()->Color();
    QString out = "background-color:" + rgb(background) + ";color:" + rgb(font.Color()) + ";";
    QString family = DecodeText(font.Name());
    // Backslashes are doubled before quotes are escaped. The other way round, the backslash put
    // before a quote would be doubled as well.
    family.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    out += "font-family:\"" + family + "\";";
    out += QString("font-size:%1pt;").arg(font.Size());
    out += font.Style().Contains(fsItalic) ? "font-style:italic;" : "font-style:normal;";
    out += font.Style().Contains(fsBold) ? "font-weight:bold;" : "font-weight:normal;";
    if (font.Style().Contains(fsUnderline)) out += "text-underline-style:solid;text-underline-type:single;";
    return out;
}

QRect PageDocument::characterRect(int offset) const
{
    if (!Sync() || offset < 0 || offset >= static_cast<int>(text_.size())) return {};
    return ScreenRect(ContentRect(offset));
}

int PageDocument::offsetAtPoint(const QPoint& point) const
{
    QtWindowPeer* peer = Peer();
    if (!Sync() || !peer || !peer->Container()) return -1;
    const TPoint scroll = Control()->ScrollOffset();
    // The reverse of ScreenRect: to the client area first, then the scroll is added to reach page
    // coordinates.
    const QPoint client = peer->Container()->mapFromGlobal(point) - peer->ClientOrigin();
    const TPoint at{client.x() + scroll.x, client.y() + scroll.y};
    // A point over no control, or over one without words in the text, ends as -1.
    const int run = RunOf(Control()->ControlAtPos(at));
    if (run < 0) return -1;
    const TControl* shown = source_->runs[run].control;
    const QString word = text_.mid(starts_[run], starts_[run + 1] - starts_[run]);
    // The character hit is the first whose right edge lies beyond x. With edges at 7, 14 and 20,
    // an x of 15 gives the third. An x past the last edge falls to the last unit of the run,
    // below.
    const int x = at.x - shown->Left();
    for (int i = 0; i < word.size(); ++i)
        if (TextWidth(shown->Font(), word.left(i + 1).toStdString()) > x) return starts_[run] + i;
    return starts_[run + 1] - 1;
}

// Null for a widget whose interface is of another kind, such as a table or a tool bar. Asking may
// create the interface through Factory.
PageDocument* DocumentOf(QWidget* widget)
{
    return dynamic_cast<PageDocument*>(QAccessible::queryAccessibleInterface(widget));
}

// Qt calls this for an object that has no interface yet, and owns what is returned. Null leaves
// the object to Qt's other factories, which is what happens for roles not listed here.
QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    QtWindowPeer* peer = QtWindowPeer::FromWidget(object);
    // A peer may be reached from a widget that is not its main one. Only the main widget stands
    // for the control.
    if (!peer || !peer->Control() || peer->Widget() != object) return nullptr;
    switch (peer->Control()->AccessibleInfo().role) {
    case TAccessibleRole::Document: return new PageDocument(peer->Widget());
    case TAccessibleRole::Table: return CreateGridAccessible(peer->Widget());
    case TAccessibleRole::Frame: return new ControlAccessible(peer->Widget(), QAccessible::Window);
    case TAccessibleRole::ToolBar: return new ControlAccessible(peer->Widget(), QAccessible::ToolBar);
    case TAccessibleRole::StatusBar: return new ControlAccessible(peer->Widget(), QAccessible::StatusBar);
    case TAccessibleRole::Pane: return new ControlAccessible(peer->Widget(), QAccessible::Pane);
    case TAccessibleRole::Notification: return CreateNotificationAccessible(peer->Widget());
    default: return nullptr;
    }
}
}  // namespace

void InstallAccessibleFactory()
{
    // The static is initialised on the first call only, so the factory is installed once however
    // often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void AnnounceAccessible(QtWindowPeer& peer, TAccessibleEvent event, const TControl* item)
{
    // Focus without an item applies to any kind of window, so it is dealt with before the document
    // is looked for. The events below reach only a PageDocument.
    if (event == TAccessibleEvent::Focus && !item) {
        // The window's own focused part (a grid's current cell), or the window.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(peer.Widget());
        QAccessibleInterface* focused = window ? window->focusChild() : nullptr;
        if (!focused) focused = window;
        if (!focused) return;
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        return;
    }
    PageDocument* doc = DocumentOf(peer.Widget());
    if (!doc) return;
    switch (event) {
    case TAccessibleEvent::TextChanged: doc->PageChanged(); break;
    case TAccessibleEvent::SelectionChanged: doc->SelectionChanged(); break;
    case TAccessibleEvent::ItemStateChanged: doc->ItemEvent(item, true); break;
    // The item is not null here, since focus without one has returned above.
    case TAccessibleEvent::Focus: doc->ItemEvent(item, false); break;
    case TAccessibleEvent::CaretMoved: doc->CaretMoved(); break;
    }
}

}  // namespace scrivet
