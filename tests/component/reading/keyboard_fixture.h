#pragma once
// A box on a shown, active form beside a button, so focus and keys behave as
// on the desktop; the page is built from markup.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/controls/button.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/controls/stringgrid.h>
#include "tests/platform/native_widget.h"
#include "tests/support/app_fixture.h"

class KeyboardFixture : public AppFixture {
public:
    scrivet::TForm form{nullptr};
    scrivet::TButton* button = new scrivet::TButton(&form);
    scrivet::TScrivet* box = new scrivet::TScrivet(&form);

    void SetUp() override
    {
        AppFixture::SetUp();
        form.SetBounds(0, 0, 460, 360);
        button->SetParent(&form);
        button->SetBounds(10, 10, 100, 30);
        button->SetCaption("Other");
        box->SetParent(&form);
        box->SetBounds(10, 50, 400, 200);
        box->SetClickEnable(true);
        form.Show();
        QWidget* window = NativeWidget(form);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void Build(const std::vector<std::string>& lines)
    {
        box->Lines().Clear();
        for (const auto& line : lines) box->Lines().Add(line);
        box->SetContents();
        box->UpdateLayout();
    }

    // Lines of numbered words, enough to scroll the box many times over.
    static std::vector<std::string> LongText(int lines)
    {
        std::vector<std::string> text;
        for (int i = 0; i < lines; ++i) text.push_back("line" + std::to_string(i) + " of the long page");
        return text;
    }

    std::vector<scrivet::TSILabel*> Words() const
    {
        std::vector<scrivet::TSILabel*> words;
        for (int i = 0; i < box->ControlCount(); ++i)
            if (auto* label = dynamic_cast<scrivet::TSILabel*>(box->Controls(i))) words.push_back(label);
        return words;
    }

    template <class T>
    T* First() const
    {
        for (int i = 0; i < box->ControlCount(); ++i)
            if (auto* c = dynamic_cast<T*>(box->Controls(i))) return c;
        return nullptr;
    }

    // A control's centre in the box's client coordinates.
    scrivet::TPoint CentreOf(const scrivet::TControl& c) const
    {
        const scrivet::TPoint offset = box->ScrollOffset();
        return {c.Left() + c.Width() / 2 - offset.x, c.Top() + c.Height() / 2 - offset.y};
    }

    static void Key(scrivet::TWinControl& control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(NativeWidget(control), key, modifiers);
    }
    // A key as the desktop sends it: to whatever holds the focus.
    static void FocusKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    int Position() const { return box->VertScrollBar().Position(); }
};
