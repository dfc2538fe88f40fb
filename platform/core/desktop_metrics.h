#pragma once
// What the desktop says about text editing that a control follows: the text
// caret's width and blink, and how quickly a second click makes a double one.
namespace scrivet {

// The text caret's width in pixels (at least 1).
int CaretWidth();
// Milliseconds between the caret's showing and hiding; 0 when it stands still.
int CaretBlinkTime();
// The longest time in milliseconds between the clicks of a double click.
int DoubleClickTime();

}  // namespace scrivet
