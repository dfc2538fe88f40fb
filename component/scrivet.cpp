/*
 * Sets up the box's defaults, guards its measures, and clears and builds its page. A build runs
 * the content pass over the box, mirrors the result for right-to-left, marks links, and only then
 * reports the lines cut. Clearing resets the cursor, selections and find mark along with the
 * controls they refer to.
 */
#include <scrivet/component/scrivet.h>

#include <scrivet/component/items/bidi_order.h>
#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/markup/content_pass.h>
#include <scrivet/component/reading/caret.h>
#include <scrivet/component/reading/keyboard_cursor.h>
#include <scrivet/component/reading/reader_text.h>
#include <scrivet/component/reading/text_selection.h>
#include <scrivet/component/reading/find_state.h>
#include <scrivet/component/reading/word_selection.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

TScrivet::TScrivet(TComponent* owner) : TScrollBox(owner)
{
    cursor_ = std::make_unique<TKeyboardCursor>(*this);
    words_ = std::make_unique<TWordSelection>(*this);
    SetTopMargin(5);
    SetLeftMargin(10);
    SetLineHeight(16);
    SetSelectEnable(true);
    SetTabStop(true);
    nonSelColor_ = clBtnFace;
    selColor_ = clWhite;
    lines_ = std::make_unique<TStringList>();
    find_ = std::make_unique<TFindState>();
}

std::unique_ptr<TWindowPeer> TScrivet::CreatePeer()
{
    MeasureAsciiAdvances(ZoomedFont(Font()));
    return TScrollBox::CreatePeer();
}

TScrivet::~TScrivet()
{
    lines_.reset();
    // Must run here, while cursor_, words_ and find_ still exist, since it calls through them
    // without a check.
    ClearContents();
}

void TScrivet::SetLeftMargin(int16_t value)
{
    if (value >= 0) leftMargin_ = value;
}

void TScrivet::SetTopMargin(int16_t value)
{
    if (value >= 0) topMargin_ = value;
}

void TScrivet::SetLineHeight(int16_t value)
{
    // A value below the font's height is ignored and the earlier one stays: at a font height of
    // 13, 12 changes nothing and 13 is taken.
    if (value >= Font().Height()) lineHeight_ = value;
}

void TScrivet::SetSelectEnable(bool value)
{
    selectEnable_ = value;
    // Turning selection off leaves clicks as they were.
    if (value) clickEnable_ = true;
}

void TScrivet::ClearContents()
{
    cursor_->Clear();
    words_->PageChanged();
    find_->Clear();
    // The caret and text selection are made on first need, so either may still be null.
    if (caret_) caret_->PageChanged();
    if (textSelection_) textSelection_->Clear();
    ++page_;
    DestroyControlsMostlyOf<TSILabel>();
    pageBuilt_ = false;
    lineStarts_.clear();
    itemNotes_.clear();
    // Keyed by control address, so an entry left behind could match a new control.
    links_.clear();
    NotifyAccessible(TAccessibleEvent::TextChanged);
}

void TScrivet::SetContents()
{
    TContentPass pass(*this);
    pass.Run();
    if (bidiMode_ == bdRightToLeft) MirrorPage(*this);
    MarkLinks();
    pageBuilt_ = true;
    NotifyAccessible(TAccessibleEvent::TextChanged);
    // Told once the page stands, from copies: a handler may rebuild the page
    // or free the box.
    if (pass.LineCuts().empty() || !onLineCut_) return;
    const std::vector<TContentPass::TLineCut> cuts = pass.LineCuts();
    const TLineCutEvent handler = onLineCut_;
    for (const TContentPass::TLineCut& cut : cuts) handler(this, cut.line, cut.length);
}

}  // namespace scrivet
