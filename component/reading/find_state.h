#pragma once
// The find going on in a box: the place last found, which the next find starts
// after, and while every place is marked, the others of the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <scrivet/component/scrivet.h>

namespace scrivet {

// The text a word label shows, as find reads it: without its accelerator mark
// and outer spaces, in UTF-8. Offsets in a word are offsets in this text.
std::string ShownWordText(std::string_view caption);

class TFindState {
public:
    // Makes the next place of text after the current one (the last before it
    // backwards) current, going round the page once; false, with no place
    // current, when the page holds none.
    bool FindNext(const TScrivet& box, std::string_view text, TFindOptions options);
    // How many places FindNext steps through.
    int Count(const TScrivet& box, std::string_view text, TFindOptions options) const;
    // Forgets the current place (and the others marked); false when there was none.
    bool Clear();

    bool HasCurrent() const { return current_.firstChild >= 0; }
    const TFoundPlace& Current() const { return current_; }

    // While on, FindNext also keeps every other place of its text.
    bool MarksEveryPlace() const { return marksEvery_; }
    void SetMarksEveryPlace(bool value);
    const std::vector<TFoundPlace>& Others() const { return others_; }

private:
    TFoundPlace current_;
    // Where the current place starts in its first word's compared text, the
    // length it has there, and whether that text was case-folded.
    std::size_t currentInWord_ = 0;
    std::size_t currentLength_ = 0;
    bool currentFolded_ = false;
    bool marksEvery_ = false;
    std::vector<TFoundPlace> others_;
};

}  // namespace scrivet
