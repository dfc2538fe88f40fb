#pragma once
// The layout box: a scroll box that builds a page of word labels and other items
// from lines of brace markup. Like the rest of the library it is used from the
// user-interface thread only (see application.h): Lines, SetContents and every
// property there, its events and FullBMPPathPrompt called there.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/storage/stringlist.h>

namespace scrivet {

enum TSIIconType : uint8_t { Icon_Sound, Icon_Hidden };
// The direction of the page: bdRightToLeft mirrors the left-to-right layout
// within the box's client width, so lines start at the right.
enum TBiDiMode : uint8_t { bdLeftToRight, bdRightToLeft };

// How FindText and FindCount compare: by default letters match either case
// (by Unicode's case folding, in any script), a word of the text may be part
// of a word of the page, and a find goes on forwards. Both sides are compared
// in Unicode's normalisation form C, so an accent typed precomposed finds one
// written as a combining mark.
enum TFindOption : uint8_t { foMatchCase, foWholeWord, foBackwards };
using TFindOptions = TSet<TFindOption>;

using TWordClickEvent =
    std::function<void(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y, const std::string& TheWord)>;
using TIconClickEvent = std::function<void(TComponent* Sender, TSIIconType Kind, const std::string& FileName)>;
// Told, once a page is built, of each markup line the content pass cut at the
// box's LineLimit: the line's index in Lines (from 0) and its length in bytes
// before the cut.
using TLineCutEvent = std::function<void(TComponent* Sender, int LineIndex, int Length)>;
// The handler may replace FileName with a name of up to 255 characters.
using TFullBMPPathEvent = std::function<void(TComponent* Sender, std::string& FileName)>;

// A word of the page that a host made a link: where it leads, and whether that
// is known to be missing (such a link is drawn with a broken underline).
struct SCRIVET_API TWordLink {
    std::string Target;
    bool Missing = false;
    // What a reader hears the link called: the word itself when empty. The
    // word stays as it is drawn in the page's text.
    std::string Name{};
    // Why a missing link leads nowhere, as a reader hears it after the
    // target: "missing" when empty.
    std::string MissingWhy{};
};
// Asked of each word of a page as it is built (the word as OnWordClick gives
// it); a link for the words that are links, none for the others.
using TLinkQueryEvent = std::function<std::optional<TWordLink>(TComponent* Sender, std::string_view TheWord)>;
using TLinkClickEvent = std::function<void(TComponent* Sender, const TWordLink& Link)>;

class TFindState;

// Where a place stands among the page's words: the child indexes of its first
// and last word, and the byte offsets of its start in the first word's shown
// text and of its end in the last one's (the text a word shows, in UTF-8).
struct SCRIVET_API TFoundPlace {
    int firstChild = -1;
    std::size_t firstFrom = 0;
    int lastChild = -1;
    std::size_t lastTo = 0;
};

class TCaret;
class TKeyboardCursor;
class TReaderText;
class TTextSelection;
class TWordSelection;

class SCRIVET_API TScrivet : public TScrollBox {
public:
    explicit TScrivet(TComponent* owner);
    ~TScrivet() override;
    const char* ClassName() const override { return "TScrivet"; }

    TStringList& Lines() { return *lines_; }
    const TStringList& Lines() const { return *lines_; }

    // Builds the page afresh from Lines.
    void SetContents();
    // Frees every child control of the box.
    void ClearContents();

    // The selected words of the page in the order they stand in the text, each
    // as OnWordClick reports it (underscores shown as spaces, outer spaces gone).
    std::vector<std::string> SelectedWords() const;
    // Deselects every selected word of the page.
    void ClearSelection();
    // Selects every word of the page (as far as each word allows it).
    void SelectAll();
    // Selects every word from one child to another (child indexes, in either
    // order, both included).
    void SelectRange(int from, int to);
    // The selected words as copying puts them on the clipboard: the words of
    // one markup line joined by one space, one line break between markup
    // lines; the tables and shown hidden texts from the first selected word to
    // the last (from the page's start or to its end when its first or last
    // word is selected) come with them, a table's rows as fields joined by tabs.
    // UTF-8 throughout, the single Windows-1252 bytes of old pages included.
    std::string SelectedText() const;
    // Puts SelectedText on the clipboard (and the desktop's selection); with
    // nothing selected, the clipboard stays as it was.
    void CopySelection();
    // Finds the next place, after the last one found, where the words of text
    // stand on the page in that order, going round the page once; marks it
    // with the find highlight and scrolls it into view with two lines above.
    // False (and no mark) when the page holds none.
    bool FindText(const std::string& text, TFindOptions options = {});
    // How many places FindText could find.
    int FindCount(const std::string& text, TFindOptions options = {}) const;
    // Removes the find highlight; the next find starts from the page's start.
    void ClearFind();
    // The child indexes of the words the find highlight marks; -1 for none.
    int FoundFirst() const;
    int FoundLast() const;
    // The place the find highlight marks, to the character: its first and
    // last word and where it starts and ends in their shown text.
    const TFoundPlace& FoundPlace() const;
    // While true, each FindText marks every other place of its text too, in a
    // paler mark than the place it found (as a find bar shows them while it
    // is open). False in a new box.
    bool FindMarksAll() const;
    void SetFindMarksAll(bool value);

    // Caret browsing: F7 turns it on and off. While it is on, a blinking caret
    // stands in the text, the arrows, Home, End, Page Up and Page Down move it
    // (with Shift they select text), and a click puts it where it was made;
    // while it is off those keys scroll as they always have.
    bool CaretBrowsing() const;
    void SetCaretBrowsing(bool value);
    // Where the caret stands in the reader's text (see ReaderText), in
    // characters; an item counts as one. Setting it keeps it within the text
    // and ends a text selection.
    int CaretOffset() const;
    void SetCaretOffset(int offset);
    // The text selection, by character beside the selection of whole words:
    // offsets of the reader's text, empty for none. It never changes a word.
    TTextRange TextSelection() const;
    // Selects the text from anchor to focus (in either order) and puts the
    // caret at focus; anchor equal to focus clears the selection.
    void SelectText(int anchor, int focus);
    void ClearTextSelection();
    // The reader's text as UTF-8: every shown word in reading order (one space
    // between the words of a markup line, a line break between lines), each
    // other item as one object character, U+FFFC.
    std::string ReaderText() const;

    // Where each markup line's children begin among the box's children.
    const std::vector<int>& LineStarts() const { return lineStarts_; }

    // Brings the entry point marker with that number into view.
    void ScrollToEntryPoint(int16_t Number);
    // Shows or hides the hidden text of a group, given its number as text; a
    // text that is no positive number names no group.
    void ToggleHiddenGroup(const std::string& Group);

    // The placements the content pass makes on the box (each returns the width
    // it takes in the line, where it takes one).
    void PlaceEntryPoint(int Left, int Top, int16_t Number, bool Visible);
    int PlaceSoundIcon(const std::string& FileName, int Left, int Top);
    int PlaceHiddenText(const std::string& Text, int Left, int Top, int16_t Group, const TFont& Font);

    // What a screen reader reads: the page's words in reading order (one space
    // between the words of a markup line, a line break between lines, hidden
    // texts while shown) and its items. Built on demand, once per page.
    TAccessibleInfo AccessibleInfo() const override;
    const TAccessibleText* AccessibleText() override;
    // The item the keyboard cursor is on while the box has the focus.
    const TControl* AccessibleFocus() const override;
    // A reader's caret and text selection are the box's own; a reader that
    // moves the caret turns caret browsing on.
    int AccessibleCaret() const override { return CaretOffset(); }
    bool SetAccessibleCaret(int offset) override;
    TTextRange AccessibleTextSelection() const override { return TextSelection(); }
    bool SetAccessibleTextSelection(TTextRange range) override;
    // Tells a reader what a placed rule, frame or picture is; the pass notes
    // them as it places them.
    void NoteAccessibleItem(const TControl& item, TAccessibleInfo info);

    // Where the sheets of a printed page start, in the box's coordinates: the
    // first at 0, each next one at the top of the first child that would
    // cross the bottom of a sheet of that height, so no word is cut across
    // two sheets (a child taller than a sheet is cut where it must be).
    std::vector<int> PageBreaks(int sheetHeight) const;
    // Grows the box until its client area holds every child with the top
    // margin below the last one as well: the whole page in view, to paint or print.
    void GrowToPage();

    // The width of the text column for frames: Width less twice FIndent less 10.
    int MaxWidth() const { return Width() - 2 * FIndent - Zoomed(10); }

    // The page's scale in percent, 25 to 400 (other values are brought within);
    // every length of the page grows with it. A change rebuilds a built page,
    // keeping the word at the top of the view at the top.
    static constexpr int MinZoom = 25;
    static constexpr int MaxZoom = 400;
    int Zoom() const { return zoom_; }
    void SetZoom(int percent);
    // Ctrl+Plus, Ctrl+Minus and Ctrl with the wheel change the zoom by this
    // step while the box has the focus; Ctrl+0 sets 100.
    static constexpr int ZoomStep = 10;
    bool WheelMessage(int notches, TShiftState shift) override;
    // A length of the page at the zoom: the length itself at 100.
    int Zoomed(int length) const { return zoom_ == 100 ? length : ScaleLength(length); }
    // The same for lengths the page keeps in 16 bits, kept within them.
    int16_t Zoomed16(int16_t length) const;
    // The font at the zoom: its pixel height scaled, within the bound fonts keep.
    TFont ZoomedFont(const TFont& font) const;

    int16_t LeftMargin() const { return leftMargin_; }
    void SetLeftMargin(int16_t value);
    int16_t TopMargin() const { return topMargin_; }
    void SetTopMargin(int16_t value);
    int16_t LineHeight() const { return lineHeight_; }
    void SetLineHeight(int16_t value);
    TColor SelColor() const { return selColor_; }
    void SetSelColor(TColor value) { selColor_ = value; }
    TColor NonSelColor() const { return nonSelColor_; }
    void SetNonSelColor(TColor value) { nonSelColor_ = value; }
    bool SelectEnable() const { return selectEnable_; }
    void SetSelectEnable(bool value);
    bool ClickEnable() const { return clickEnable_; }
    void SetClickEnable(bool value) { clickEnable_ = value; }
    bool ShowEntryPoints() const { return showEntryPoints_; }
    void SetShowEntryPoints(bool value) { showEntryPoints_ = value; }
    // The bytes of a markup line the content pass keeps, once spaces are put
    // before its braces and templates spliced in; the rest is cut and told
    // through OnLineCut. 0 keeps every byte of a line, and stops only a line
    // that templates make more than TemplateGrowthLimit bytes longer (a
    // template that expands itself). Negative values are ignored.
    static constexpr int DefaultLineLimit = 255;
    static constexpr int TemplateGrowthLimit = 65536;
    TBiDiMode BiDiMode() const { return bidiMode_; }
    void SetBiDiMode(TBiDiMode value) { bidiMode_ = value; }
    int LineLimit() const { return lineLimit_; }
    void SetLineLimit(int value)
    {
        if (value >= 0) lineLimit_ = value;
    }

    const TWordClickEvent& OnWordClick() const { return onWordClick_; }
    void SetOnWordClick(TWordClickEvent handler) { onWordClick_ = std::move(handler); }
    const TIconClickEvent& OnIconClick() const { return onIconClick_; }
    void SetOnIconClick(TIconClickEvent handler) { onIconClick_ = std::move(handler); }
    const TLineCutEvent& OnLineCut() const { return onLineCut_; }
    void SetOnLineCut(TLineCutEvent handler) { onLineCut_ = std::move(handler); }
    const TFullBMPPathEvent& FullBMPPathPrompt() const { return fullBMPPathPrompt_; }
    void SetFullBMPPathPrompt(TFullBMPPathEvent handler) { fullBMPPathPrompt_ = std::move(handler); }

    // Links: with OnLinkQuery set, every page built asks it which words are
    // links. A link is drawn as the markup draws the word; the keyboard cursor
    // stops on it among the items, a reader finds it as a link, and a left
    // click on it (the word's Click), Return or Space on it, or a reader's
    // jump raise OnLinkClick. Its press raises OnWordClick as any word's
    // does, but leaves its selection as it was.
    const TLinkQueryEvent& OnLinkQuery() const { return onLinkQuery_; }
    void SetOnLinkQuery(TLinkQueryEvent handler) { onLinkQuery_ = std::move(handler); }
    const TLinkClickEvent& OnLinkClick() const { return onLinkClick_; }
    void SetOnLinkClick(TLinkClickEvent handler) { onLinkClick_ = std::move(handler); }
    // The link a child of the box is, or none.
    const TWordLink* LinkOf(const TControl& child) const;
    // Raises OnLinkClick for a child that is a link; false for any other.
    bool FollowLink(const TControl& child);

    // The left indentation in force during a content pass.
    int16_t FIndent = 0;

    // The entry marker, icon or table the keyboard cursor is on, or none. Tab
    // and Shift+Tab step it through them in text order; Return and Space act
    // on it as a left click does.
    TControl* FocusedItem() const;

    // A press anywhere on the box gives it the focus.
    void MouseMessage(TMouseMessage message, TMouseButton button, TShiftState shift, int x, int y) override;
    // Scrolling keys while the box has the focus.
    void KeyDown(uint16_t& Key, TShiftState Shift) override;

protected:
    // The pointing hand over what a click acts on, the arrow elsewhere.
    TCursor CursorOver(const TControl* child) const override;
    void ChildEntered(TWinControl& child) override;
    void DoEnter() override;
    void DoExit() override;
    // The find highlight behind the found words, the keyboard cursor's frame
    // over its item.
    void PaintUnderControls(TPaintCanvas& canvas, const TRect& clientRect) override;
    void PaintOverControls(TPaintCanvas& canvas, const TRect& clientRect) override;
    // In caret browsing the caret stays in the view as it scrolls.
    void Scrolled() override;
    // The box's window, made when it is first shown, with its font's face
    // ready for the first page (see MeasureAsciiAdvances).
    std::unique_ptr<TWindowPeer> CreatePeer() override;

private:
    int ScaleLength(int length) const;
    // Performs a zoom key pressed with Ctrl; false for any other key.
    bool ZoomKey(uint16_t key);
    void OfferSelection();
    void OpenContextMenu();
    // Asks OnLinkQuery of each word of the page built.
    void MarkLinks();
    // The broken underline under the links to missing targets.
    void PaintMissingLinks(TPaintCanvas& canvas, const TRect& clientRect);
    // While caret browsing, FindText puts the caret at the start of the place found.
    void MoveCaretToFound();
    // The find highlight: behind the found words, or over those a selection covers.
    void PaintFoundWords(TPaintCanvas& canvas, const TRect& clientRect, bool overWords);
    // What a reader is told of the child at index that is an item or a link.
    TAccessibleInfo ReaderInfoOf(int child) const;
    // The first words after an entry marker: its section's title.
    std::string SectionStart(int marker) const;
    // The reader's text brought up to the page, the caret and the text
    // selection, each made when first needed.
    TReaderText& ReadingText() const;
    TCaret& Caret() const;
    TTextSelection& TextSel() const;
    // A caret key or F7; false for any other key.
    bool CaretKey(uint16_t key, TShiftState shift);
    // The mouse's part in the caret and the text selection, after the words'
    // own handling of the same message.
    void CaretMouse(TMouseMessage message, TMouseButton button, TShiftState shift, TPoint point);
    void TextSelectionChanged();
    // The caret of caret browsing came to offset: on a marker's or an icon's
    // object character the keyboard cursor goes there too (a reader hears
    // the item), and off it the cursor leaves the item it had.
    void CaretReached(int offset);
    // A drag by character has the pointer at a point of the view.
    void DragTextTo(TPoint client);

    friend class TContentPass;
    friend class TCaret;
    friend class TKeyboardCursor;
    friend class TReaderText;
    friend class TWordSelection;
    std::unique_ptr<TStringList> lines_;
    // The child index at which each markup line's controls begin.
    std::vector<int> lineStarts_;
    std::unordered_map<const TControl*, TAccessibleInfo> itemNotes_;
    mutable std::unique_ptr<TReaderText> readerText_;
    mutable std::unique_ptr<TCaret> caret_;
    mutable std::unique_ptr<TTextSelection> textSelection_;
    int16_t leftMargin_ = 0;
    int16_t topMargin_ = 0;
    int16_t lineHeight_ = 0;
    TColor selColor_ = 0;
    TColor nonSelColor_ = 0;
    bool selectEnable_ = false;
    bool clickEnable_ = false;
    bool showEntryPoints_ = false;
    // Set by a finished pass, so a zoom change knows there is a page to rebuild.
    bool pageBuilt_ = false;
    int16_t zoom_ = 100;
    int lineLimit_ = DefaultLineLimit;
    TBiDiMode bidiMode_ = bdLeftToRight;
    TWordClickEvent onWordClick_;
    TLineCutEvent onLineCut_;
    TIconClickEvent onIconClick_;
    TFullBMPPathEvent fullBMPPathPrompt_;
    TLinkQueryEvent onLinkQuery_;
    TLinkClickEvent onLinkClick_;
    // The page's links, by their word label.
    std::unordered_map<const TControl*, TWordLink> links_;
    // The keyboard cursor: the item Tab stepped to.
    std::unique_ptr<TKeyboardCursor> cursor_;
    // Counts pages, so a press can tell whether a handler rebuilt the page.
    unsigned page_ = 0;
    // The selection of whole words, with the press and drag that make it.
    std::unique_ptr<TWordSelection> words_;
    // The place the last find marked.
    std::unique_ptr<TFindState> find_;
};

}  // namespace scrivet
