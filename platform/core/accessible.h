#pragma once
// What a screen reader is told of controls the toolkit cannot see: windowless
// children painted by their parent. The backend turns these descriptions into
// its accessibility framework's objects, and asks for them only while a reader
// is listening.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <scrivet/platform/base/export.h>

namespace scrivet {

class TControl;

enum class TAccessibleRole : uint8_t {
    None,
    Document,
    Button,
    Graphic,
    Separator,
    Grouping,
    Table,
    Link,
    // What a panel or a form stands for in a window: a reader names these.
    Frame,
    ToolBar,
    StatusBar,
    Pane,
    // A panel whose every new caption a reader speaks at once, wherever the
    // focus is (a status line's message).
    Notification,
};

struct SCRIVET_API TAccessibleInfo {
    TAccessibleRole role = TAccessibleRole::None;
    std::string name;
    // What more a reader may ask for: a link's target.
    std::string description{};
    // A press (a link's jump) performs the control's click.
    bool pressable = false;
    // Shows and hides something; expanded while it is shown.
    bool expandable = false;
    bool expanded = false;
    bool visible = true;
};

// A window control's text made of windowless children, in reading order.
struct SCRIVET_API TAccessibleText {
    struct TRun {
        // The control that shows the text, or none for a separator between words.
        const TControl* control = nullptr;
        // Where its text stands in the whole text, in bytes: what the control
        // paints, from its left edge, or a separator's own text.
        uint32_t byte = 0;
        uint32_t bytes = 0;
    };
    std::vector<TRun> runs;
    // Every run's text, one after another: the whole text, in UTF-8.
    std::string all;
    std::string_view Text(const TRun& run) const { return {all.data() + run.byte, run.bytes}; }
    // Where each run begins, in characters, and the text's end.
    std::vector<int> starts;
    // Where each row the text stands in on the screen begins, in characters.
    std::vector<int> rowStarts;
    // The children a reader sees as objects of their own, in reading order,
    // as they are while the text stays the same.
    struct TItem {
        TControl* control = nullptr;
        TAccessibleInfo info;
    };
    std::vector<TItem> items;
};

// A stretch of a control's text, in characters from start up to end.
struct SCRIVET_API TTextRange {
    int start = 0;
    int end = 0;
    bool Empty() const { return start == end; }
    bool operator==(const TTextRange&) const = default;
};

// What happened, for the reader to hear of.
enum class TAccessibleEvent : uint8_t { TextChanged, SelectionChanged, ItemStateChanged, Focus, CaretMoved };

}  // namespace scrivet
