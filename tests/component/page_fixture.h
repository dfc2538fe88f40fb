#pragma once
// A box of its own for each test, built from markup, with its word labels read
// back in the order they were placed.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/graphics/textmetrics.h>
#include "tests/support/app_fixture.h"

class PageFixture : public AppFixture {
protected:
    scrivet::TScrivet box{nullptr};

    void SetUp() override
    {
        AppFixture::SetUp();
        box.SetBounds(0, 0, 400, 300);
    }

    void Build(const std::vector<std::string>& lines)
    {
        box.Lines().Clear();
        for (const auto& line : lines) box.Lines().Add(line);
        box.SetContents();
    }

    std::vector<scrivet::TSILabel*> Words() const
    {
        std::vector<scrivet::TSILabel*> words;
        for (int i = 0; i < box.ControlCount(); ++i)
            if (auto* label = dynamic_cast<scrivet::TSILabel*>(box.Controls(i))) words.push_back(label);
        return words;
    }

    std::vector<std::string> Captions() const
    {
        std::vector<std::string> captions;
        for (const scrivet::TSILabel* label : Words()) captions.push_back(label->Caption());
        return captions;
    }

    // The first label showing caption; a missing one fails the test.
    scrivet::TSILabel& Word(const std::string& caption) const
    {
        for (scrivet::TSILabel* label : Words())
            if (label->Caption() == caption) return *label;
        throw std::runtime_error("no word label \"" + caption + "\"");
    }

    // The box's font with one change made, as the commands make it.
    template <typename Change>
    scrivet::TFont BoxFontWith(Change change) const
    {
        scrivet::TFont font = box.Font();
        change(font);
        return font;
    }

    int W(const std::string& text) const { return TextWidth(box.Font(), text); }
    int Space() const { return W(" "); }
};
