// The one-line edit and the check box: what the user does reaches the control
// and its events; what the program sets raises nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include <scrivet/platform/base/keys.h>
#include <scrivet/platform/controls/checkbox.h>
#include <scrivet/platform/controls/edit.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/forms/form_reader.h>
#include <scrivet/platform/forms/form_writer.h>
#include "tests/platform/native_widget.h"
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
// The form is passed as owner to both controls, so the fixture holds plain pointers to them and
// frees only the form. The pointers are good until TearDown resets it.
class EditTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        form = std::make_unique<TForm>(nullptr);
        form->SetName("Find");
        edit = new TEdit(form.get());
        edit->SetName("Text");
        edit->SetParent(form.get());
        check = new TCheckBox(form.get());
        check->SetName("Case");
        check->SetParent(form.get());
        check->SetBounds(0, 40, 120, 20);
        form->Show();
    }
    void TearDown() override
    {
        // The form goes before the base fixture is taken down, so its windows end while what that
        // fixture set up still stands.
        form.reset();
        AppFixture::TearDown();
    }
    std::unique_ptr<TForm> form;
    TEdit* edit = nullptr;
    TCheckBox* check = nullptr;
};

TEST_F(EditTest, TypingChangesTheTextAndKeysThatEditNothingReachOnKeyDown)
{
    std::vector<std::string> changes;
    std::vector<uint16_t> keys;
    edit->SetOnChange([&](TComponent*) { changes.push_back(edit->Text()); });
    edit->SetOnKeyDown([&](TComponent*, uint16_t& key, TShiftState) {
        // The code is noted before it is set to 0, so the list still shows VK_RETURN although the
        // handler has taken the key away.
        keys.push_back(key);
        if (key == VK_RETURN) key = 0;
    });
    edit->SetText("set");
    EXPECT_TRUE(changes.empty()) << "the program's own text";
    auto* line = NativeWidget<QLineEdit>(*edit);
    EXPECT_EQ(line->text(), "set");
    line->setFocus();
    // End puts the caret behind "set", so what follows is added at the end whatever the caret's
    // place was before.
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClicks(line, "x!");
    QTest::keyClick(line, Qt::Key_Backspace);
    // One change for each character and one for the Backspace. The handler reads the text back, so
    // the control must already hold the new text when the event is raised.
    EXPECT_EQ(changes, (std::vector<std::string>{"setx", "setx!", "setx"}));
    QTest::keyClick(line, Qt::Key_Return);
    QTest::keyClick(line, Qt::Key_Escape);
    // End, the two characters and Backspace were pressed as well, but they moved the caret or
    // edited the text and so are missing here.
    EXPECT_EQ(keys, (std::vector<uint16_t>{VK_RETURN, VK_ESCAPE}));
    EXPECT_EQ(edit->Text(), "setx");
}

TEST_F(EditTest, AClickTogglesTheCheckBoxAndSettingItRaisesNothing)
{
    int clicks = 0;
    check->SetOnClick([&](TComponent* sender) {
        EXPECT_EQ(sender, check);
        ++clicks;
    });
    check->SetCaption("Match case");
    auto* box = NativeWidget<QCheckBox>(*check);
    EXPECT_EQ(box->text(), "Match case");
    // The box is 20 high, so the point lies halfway down and close to the left edge, where the
    // square to tick is drawn.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(check->Checked());
    EXPECT_EQ(clicks, 1);
    check->SetChecked(false);
    EXPECT_FALSE(box->isChecked());
    // The state did change, from checked to unchecked, so a count still at 1 shows that setting it
    // from code stays silent.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EditTest, DescriptionsKeepTheTextAndTheCheck)
{
    edit->SetText("needle");
    check->SetChecked(true);
    const std::string text = WriteComponent(*form);
    EXPECT_NE(text.find("Text = 'needle'"), std::string::npos) << text;
    EXPECT_NE(text.find("Checked = True"), std::string::npos) << text;
    // The second form starts without children, so the edit and the check box can come only from
    // the description. Writing it again and comparing the two texts covers whatever else was
    // written besides the two values looked for above.
    TForm again(nullptr);
    ReadComponent(text, again);
    EXPECT_EQ(WriteComponent(again), text);
}
}  // namespace
