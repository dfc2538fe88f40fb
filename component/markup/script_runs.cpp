// The pass's words in the world's scripts: a run written without spaces cut
// where its script breaks, a right-to-left line noted for reordering, and the
// widths of shaped words remembered for the pass.
#include <scrivet/component/markup/content_pass.h>

#include <algorithm>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/graphics/scripts.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

void TContentPass::PlaceScriptWord(std::string_view word, const TFont& font, TWordWidths::TWord shaped, int rules)
{
    if (rules & RightToLeftRule) lineRightToLeft_ = true;
    if (CurX + shaped.width > wrapLimit_ && (rules & SpacelessRule)) {
        PlaceRun(word, font, shaped.width);
    } else {
        PlaceLabel(new TSILabel(Box, word, font, TSILabel::AsIs, shaped.width));
        if (shaped.readsRightToLeft) ++lineReversedWords_;
    }
}

namespace {
constexpr std::string_view SoftHyphen = "\xC2\xAD";
}  // namespace

void TContentPass::NewLine()
{
    CurY = AdvanceCoordinate(CurY, CurLineHeight);
    CurX = Box.FIndent;
}

void TContentPass::PlaceRun(std::string_view run, const TFont& font, int width)
{
    // A run of ideographs is as wide as its characters: each stretch is then
    // found from the widths up to its ends, not measured again.
    bool ideographs = widthToIdeographs_;
    const bool additive = (run.data() == widthToRun_.data() && run.size() == widthToRun_.size() &&
                           &font.Face() == widthToFace_) ||
                          AdditiveWidths(font, run, widthTo_, &ideographs);
    if (additive && ideographs) return PlaceIdeographs(run, font, width);
    // Where a piece may end: each place the run breaks, then its own end.
    std::vector<std::size_t>& ends = runEnds_;
    RunBreakPlaces(run, ends);
    ends.push_back(run.size());
    const int hyphen = TextWidth(font, "-");
    const auto stretchWidth = [&](std::size_t start, std::size_t end) {
        return additive ? widthTo_[end] - widthTo_[start] : TextWidth(font, run.substr(start, end - start));
    };
    // The width of the piece from from to ends[k], on a line that ends after it.
    const auto pieceWidth = [&](std::size_t from, std::size_t k) {
        if (from == 0 && k + 1 == ends.size()) return width;
        const std::string_view piece = run.substr(from, ends[k] - from);
        return stretchWidth(from, ends[k]) + (k + 1 < ends.size() && piece.ends_with(SoftHyphen) ? hyphen : 0);
    };
    std::size_t from = 0;  // where the rest of the run starts
    std::size_t next = 0;  // the first end after it
    while (true) {
        // The last end the line reaches: found by the pieces' widths summed,
        // then measured whole, and an end earlier while that does not fit.
        std::size_t fit = ends.size();
        int sum = 0;
        for (std::size_t k = next; k < ends.size(); ++k) {
            const std::size_t start = k == next ? from : ends[k - 1];
            sum += stretchWidth(start, ends[k]);
            const std::string_view piece = run.substr(from, ends[k] - from);
            if (CurX + sum + (k + 1 < ends.size() && piece.ends_with(SoftHyphen) ? hyphen : 0) > wrapLimit_) break;
            fit = k;
        }
        int fitWidth = 0;
        while (fit < ends.size()) {
            fitWidth = pieceWidth(from, fit);
            if (CurX + fitWidth <= wrapLimit_) break;
            fit = fit > next ? fit - 1 : ends.size();
        }
        const bool fits = fit < ends.size();
        if (!fits) {
            fit = next;
            fitWidth = pieceWidth(from, next);
            if (CurX > Box.FIndent && Box.FIndent + fitWidth <= wrapLimit_) {
                // Not a piece fits behind what the line holds: the run goes on below.
                NewLine();
                continue;
            }
        }
        const std::string_view piece = run.substr(from, ends[fit] - from);
        const bool last = fit + 1 == ends.size();
        auto* label = new TSILabel(Box, piece, font, TSILabel::AsIs, fitWidth);
        label->SetContinuesRun(from > 0);
        label->SetHyphenAtEnd(!last && piece.ends_with(SoftHyphen));
        if (fits) {
            label->ShowOnPage(Box, CurX, CurY);
            CurX += fitWidth;
        } else {
            // A piece wider than the whole line is placed as a long word is.
            PlaceLabel(label);
        }
        if (last) return;
        NewLine();
        from = ends[fit];
        next = fit + 1;
    }
}

void TContentPass::PlaceIdeographs(std::string_view run, const TFont& font, int width)
{
    // PlaceRun's pieces for a run that may end after every third byte, with no
    // soft hyphen: the last end the line reaches found from widthTo_ alone.
    const auto pieceWidth = [&](std::size_t from, std::size_t end) {
        return from == 0 && end == run.size() ? width : widthTo_[end] - widthTo_[from];
    };
    std::size_t from = 0;  // where the rest of the run starts
    while (true) {
        std::size_t end = from;
        while (end < run.size() && CurX + (widthTo_[end + 3] - widthTo_[from]) <= wrapLimit_) end += 3;
        // The run whole is as wide as measured, which the sum may not be.
        if (end > from && CurX + pieceWidth(from, end) > wrapLimit_) end -= 3;
        const bool fits = end > from;
        if (!fits) {
            end = from + 3;
            if (CurX > Box.FIndent && Box.FIndent + pieceWidth(from, end) <= wrapLimit_) {
                // Not a character fits behind what the line holds: the run goes on below.
                NewLine();
                continue;
            }
        }
        const int pieceWide = pieceWidth(from, end);
        auto* label = new TSILabel(Box, run.substr(from, end - from), font, TSILabel::AsIs, pieceWide);
        label->SetContinuesRun(from > 0);
        if (fits) {
            label->ShowOnPage(Box, CurX, CurY);
            CurX += pieceWide;
        } else {
            // A character wider than the whole line is placed as a long word is.
            PlaceLabel(label);
        }
        if (end == run.size()) return;
        NewLine();
        from = end;
    }
}

TWordWidths::TWord TContentPass::ShapedWidth(const TFont& font, std::string_view word, int32_t seen)
{
    // Plain Latin, Greek and Cyrillic words are summed from the face's advances
    // at once, and so are runs of ideographs and kana (all but a few of those
    // that start with one); the rest is shaped, and worth remembering.
    const auto lead = static_cast<unsigned char>(word.front());
    widthToRun_ = {};
    if (!(seen & TWordTable::Shaped)) return {TextWidth(font, word)};
    if (lead >= 0xE3 && lead <= 0xE9) {
        // The widths up to each character are kept for PlaceRun, should the
        // run not fit.
        if (!AdditiveWidths(font, word, widthTo_, &widthToIdeographs_)) return {TextWidth(font, word)};
        widthToRun_ = word;
        widthToFace_ = &font.Face();
        return {widthTo_[word.size()]};
    }
    if (!widths_ || !widthsFont_.SharesData(font)) {
        const TFontFace* face = &font.Face();
        auto kept = std::find_if(shapedWidths_.begin(), shapedWidths_.end(),
                                 [face](const TShapedWidths& w) { return &w.font.Face() == face; });
        if (kept == shapedWidths_.end()) kept = shapedWidths_.insert(shapedWidths_.end(), TShapedWidths{font, {}});
        widths_ = &kept->widths;
        widthsFont_ = font;
    }
    bool added = false;
    TWordWidths::TWord& kept = widths_->Entry(word, added);
    if (added) kept = {TextWidth(font, word), RightToLeftWord(word, seen) && ReadsRightToLeftAlone(word)};
    return kept;
}

}  // namespace scrivet
