/*
 * Steps sit in a ring searched from the first slot; a start font matches only by shared data, so
 * Remember returns an equal font already held, keeping later lookups from it successful.
 */
#include <scrivet/component/markup/font_steps.h>

namespace scrivet {

const TFont* TFontSteps::Find(TFontStep step, const TFont& from, std::string_view argument) const
{
    for (std::size_t i = 0; i < count_; ++i) {
        const TStep& known = steps_[i];
        if (known.step == step && known.from.SharesData(from) && known.argument == argument) return &known.to;
    }
    return nullptr;
}

const TFont& TFontSteps::Remember(TFontStep step, const TFont& from, std::string_view argument, const TFont& to)
{
    // While this still points at the argument, no equal font has been found, which also ends the
    // loop.
    const TFont* same = &to;
    for (std::size_t i = 0; i < count_ && same == &to; ++i) {
        if (steps_[i].from == to)
            same = &steps_[i].from;
        else if (steps_[i].to == to)
            same = &steps_[i].to;
    }
    // Copied before the slot is reused: Same may be the slot's own font.
    const TFont result = *same;
    TStep& slot = steps_[next_];
    slot.step = step;
    slot.argument.assign(argument);
    slot.from = from;
    slot.to = result;
    // Once sixteen steps are held, this is the oldest slot.
    next_ = (next_ + 1) % Kept;
    if (count_ < Kept) ++count_;
    return slot.to;
}

}  // namespace scrivet
