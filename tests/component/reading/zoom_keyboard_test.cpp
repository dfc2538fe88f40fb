// Zoom from the keyboard keeps the keyboard cursor where it was.
#include <scrivet/component/items/icon.h>
#include "tests/component/reading/keyboard_fixture.h"

using namespace scrivet;

namespace {
class ZoomKeyboard : public KeyboardFixture {};

TEST_F(ZoomKeyboard, TheCursorStaysOnItsItemAcrossAZoomStep)
{
    // There are two icons, so a zoom that sent the cursor back to the first one would show as
    // one.wav.
    Build({"first {sound=one.wav} then {sound=two.wav} last"});
    box->SetFocus();
    FocusKey(Qt::Key_Tab);
    FocusKey(Qt::Key_Tab);
    auto* icon = dynamic_cast<const TSIIcon*>(box->FocusedItem());
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->FileName(), "two.wav");
    FocusKey(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(box->Zoom(), 110);
    // The item is asked for again, so the check does not rely on the old pointer outliving the
    // step.
    icon = dynamic_cast<const TSIIcon*>(box->FocusedItem());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->FileName(), "two.wav");
    EXPECT_EQ(icon->Width(), 22);
}
}  // namespace
