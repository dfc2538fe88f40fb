/*
 * Drives forms through the application object: showing and closing them, choosing the main form,
 * running the event loop and reading a form's description. Forms are made by the fixture's
 * CreateForm, which keeps a list of them so that TearDown can free them and leave no main form to
 * the next test. Where the loop has to run, a zero timer is set first, because Run blocks until
 * the main form closes and the timer's code is what closes it.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include <scrivet/platform/controls/button.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/controls/memo.h>
#include <scrivet/platform/forms/form_reader.h>
#include <scrivet/platform/forms/properties.h>
#include <scrivet/platform/graphics/textmetrics.h>
#include "tests/platform/native_widget.h"
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
// Adds nothing to TForm. It is a class of its own so that a failing description can be registered
// for it while TForm stays as it is.
class TBrokenForm : public TForm {
public:
    using TForm::TForm;
};

// The static local makes the registration happen once in the process, however often the test that
// calls this is repeated.
void RegisterBrokenForm()
{
    static const bool registered = [] {
        RegisterClass(TClassBuilder<TBrokenForm>("TBrokenForm", ClassOf<TForm>())
                          // Fails only once its first memo has been made.
                          .Description("object Broken: TBrokenForm\n"
                                       "  object Memo1: TMemo\n"
                                       "  end\n"
                                       "  object Memo2: TMemo\n"
                                       "    Font.Name = 'A Font Name Far Too Long For Fonts'\n"
                                       "  end\n"
                                       "end\n")
                          .Build());
        return true;
    }();
    (void)registered;
}

// Forms the application owns; each test frees its own, so the next one
// starts without a main form.
class FormTest : public AppFixture {
protected:
    void TearDown() override
    {
        // Freed in the order they were made, so the main form goes first if it is still there.
        for (TForm* f : forms) delete f;
        AppFixture::TearDown();
    }

    TForm* CreateForm()
    {
        TForm* form = nullptr;
        // CreateForm fills in the pointer given to it. If it throws, the line below is not reached
        // and the list gets no entry.
        Application->CreateForm(form);
        forms.push_back(form);
        return form;
    }

    // Must name living forms only: a test that deletes one itself has to take it off the list, or
    // TearDown would delete it a second time.
    std::vector<TForm*> forms;
};

TEST_F(FormTest, ShowsAsAWindowWhoseClientAreaHasTheFormsBounds)
{
    TForm* form = CreateForm();
    form->SetBounds(223, 135, 435, 323);
    form->SetCaption("Form1");
    EXPECT_FALSE(form->Visible());
    form->Show();
    QWidget* window = NativeWidget(*form);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Form1");
    // Qt's geometry leaves out the window frame, so this compares the client area with the bounds.
    // The frame lies outside them.
    EXPECT_EQ(window->geometry(), QRect(223, 135, 435, 323));
    EXPECT_EQ(form->ClientWidth(), 435);
    EXPECT_EQ(form->ClientHeight(), 323);

    form->Close();
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FormTest, TheFirstFormCreatedIsTheMainForm)
{
    ASSERT_EQ(Application->MainForm(), nullptr);
    TForm* first = CreateForm();
    TForm* second = CreateForm();
    EXPECT_EQ(first->Owner(), Application);
    EXPECT_EQ(second->Owner(), Application);
    EXPECT_EQ(Application->MainForm(), first);
    delete first;
    // The first form was pushed first, so it is the entry at the front.
    forms.erase(forms.begin());
    // The second form still exists, yet it does not move up to be the main form.
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(FormTest, RunEndsWhenTheMainFormClosesAndNotBefore)
{
    TForm* main = CreateForm();
    TForm* other = CreateForm();
    other->Show();
    std::vector<std::string> log;
    // A zero timer fires only when an event loop runs, so this waits for Run. Nothing here shows
    // the main form before that, which means Run itself must have made it visible.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(main->Visible());
        other->Close();
        log.push_back("other closed");
        // Queued after the other form has closed, so it can fire only if the loop outlives that
        // close. The log would lack "still running" if closing just any form ended Run.
        QTimer::singleShot(0, [&] {
            log.push_back("still running");
            main->Close();
        });
    });
    Application->Run();
    EXPECT_EQ(log, (std::vector<std::string>{"other closed", "still running"}));
    EXPECT_FALSE(main->Visible());
}

TEST_F(FormTest, TheDesktopsCloseRequestClosesTheForm)
{
    TForm* main = CreateForm();
    // Closing the native widget sends it the same close event as the window's own close button,
    // without going through the form's Close.
    QTimer::singleShot(0, [&] { NativeWidget(*main)->close(); });
    Application->Run();
    EXPECT_FALSE(main->Visible());
}

TEST_F(FormTest, RunWithoutAMainFormReturnsAtOnce)
{
    ASSERT_EQ(Application->MainForm(), nullptr);
    // Returning is the whole test: with no main form to close, a loop started here would have
    // nothing to end it.
    Application->Run();
}

TEST_F(FormTest, AFormWhoseDescriptionDoesNotReadIsFreed)
{
    RegisterBrokenForm();
    // Counted before the attempt, so a half-read form left behind with the application would show
    // as one more component.
    const int owned = Application->ComponentCount();
    TBrokenForm* broken = nullptr;
    EXPECT_THROW(Application->CreateForm(broken), EReadError);
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(Application->ComponentCount(), owned);
    EXPECT_EQ(Application->MainForm(), nullptr);
    // The failed form must not have taken the main form's place: the next one that works gets it.
    TForm* good = CreateForm();
    EXPECT_EQ(Application->MainForm(), good);
}

TEST_F(FormTest, ChildWindowsTakeTheFormsFontAndAMissingFaceFallsBack)
{
    // With such a face installed there would be no fallback to see.
    if (QFontDatabase::families().contains("System")) GTEST_SKIP() << "a face named System is installed";
    TForm* form = CreateForm();
    auto* memo = new TMemo(form);
    memo->SetParent(form);
    auto* button = new TButton(form);
    button->SetParent(form);
    TFont font = form->Font();
    font.SetName("System");
    // A negative height gives the size of the characters in pixels, so -13 must show as a pixel
    // size of 13 below.
    font.SetHeight(-13);
    form->SetFont(font);
    form->Show();
    for (TWinControl* control : {static_cast<TWinControl*>(memo), static_cast<TWinControl*>(button)}) {
        // The control still reports the name it was given. Only the font on the native widget is
        // replaced, so a fallback does not overwrite the property.
        EXPECT_EQ(control->Font().Name(), "System");
        QFontInfo shown(NativeWidget(*control)->font());
        EXPECT_EQ(shown.family().toStdString(), DefaultFontName()) << control->ClassName();
        EXPECT_EQ(shown.pixelSize(), 13) << control->ClassName();
    }
}
}  // namespace
