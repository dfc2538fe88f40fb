/*
 * Builds forms in memory, writes them out as text descriptions and reads those into a second form,
 * to check which properties are written, in what order, and whether they come back. Both tests
 * register the classes first, since the reader has to create controls from the class names in the
 * text. Place puts named controls on the form, Lines and Holds search the text row by row, and the
 * names then find the same controls in the copy. Writing the copy again and comparing the two
 * texts closes the round trip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet_properties.h>
#include <scrivet/platform/controls/bevel.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/forms/form_reader.h>
#include <scrivet/platform/forms/form_writer.h>

using namespace scrivet;

namespace {
// The form is handed to the constructor and also set as the parent. The name matters as much:
// FindComponent looks the control up by it after the description has been read into another form.
template <class T>
T* Place(TForm& form, const char* name)
{
    auto* c = new T(&form);
    c->SetName(name);
    c->SetParent(&form);
    return c;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Strips the nesting indent, so rows compare equal at any depth. A row that is empty or only
    // spaces would give npos here and make substr throw, so the description must not contain one.
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find_first_not_of(' ')));
    return lines;
}

// Compares whole rows, so a longer value that merely begins with the expected one does not count
// as a match.
bool Holds(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ItemProperties, WrittenAndReadBackThroughTheirTables)
{
    RegisterScrivetClass();
    TForm form(nullptr);
    form.SetName("Host");
    // Only the number is set here, yet the text is expected to hold the row Caption = '3' too.
    Place<TSIEntryPoint>(form, "Marker")->SetEntryNumber(3);
    auto* icon = Place<TSIIcon>(form, "Icon");
    icon->SetKind(Icon_Hidden);
    icon->SetFileName("2");
    auto* bevel = Place<TBevel>(form, "Frame");
    bevel->SetShape(bsFrame);
    bevel->SetStyle(bsRaised);
    // Left at its defaults on purpose: this is the bevel that would produce the bsBox and
    // bsLowered rows if defaults were written.
    Place<TBevel>(form, "Plain");
    // Also left untouched, but here the rows for the kind and the empty file name are expected in
    // the text, unlike the defaults of the bevel.
    Place<TSIIcon>(form, "Sound");

    const std::string description = WriteComponent(form);
    const auto lines = Lines(description);
    for (const char* expected : {"object Marker: TSIEntryPoint", "EntryNumber = 3", "Caption = '3'",
                                 "object Icon: TSIIcon", "Kind = Icon_Hidden", "FileName = '2'", "NumGlyphs = 2",
                                 "Shape = bsFrame", "Style = bsRaised", "Kind = Icon_Sound", "FileName = ''"})
        EXPECT_TRUE(Holds(lines, expected)) << expected << "\n" << description;
    EXPECT_FALSE(Holds(lines, "Shape = bsBox")) << "the defaults stay out";
    EXPECT_FALSE(Holds(lines, "Style = bsLowered"));

    TForm copy(nullptr);
    ReadComponent(description, copy);
    auto* marker = dynamic_cast<TSIEntryPoint*>(copy.FindComponent("Marker"));
    auto* iconCopy = dynamic_cast<TSIIcon*>(copy.FindComponent("Icon"));
    auto* frame = dynamic_cast<TBevel*>(copy.FindComponent("Frame"));
    ASSERT_TRUE(marker && iconCopy && frame);
    EXPECT_EQ(marker->EntryNumber(), 3);
    EXPECT_EQ(iconCopy->Kind(), Icon_Hidden);
    EXPECT_EQ(iconCopy->FileName(), "2");
    EXPECT_EQ(frame->Shape(), bsFrame);
    EXPECT_EQ(frame->Style(), bsRaised);
    // Equal text also covers the rows that are not compared one by one above.
    EXPECT_EQ(WriteComponent(copy), description);
}
TEST(ItemProperties, AWordLabelKeepsItsSelectionAndColoursThroughADescription)
{
    RegisterScrivetClass();
    TForm form(nullptr);
    form.SetName("Host");
    auto* chosen = Place<TSILabel>(form, "Chosen");
    chosen->InitWordLabel(&form, "chosen", clYellow, clRed, true);
    chosen->SetSelected(true);
    auto* plain = Place<TSILabel>(form, "Plain");
    plain->InitWordLabel(&form, "plain", TColor{0x00FFFFFF}, clBtnFace, false);

    const std::string description = WriteComponent(form);
    const auto lines = Lines(description);
    // The label's own rows, in their order, after the ones it has as a label.
    const std::vector<std::string> own = {"Selected = True", "SelColor = clYellow", "NonSelColor = clRed",
                                          "SelectEnable = True"};
    // Gives the index of the first matching row, or lines.size() if there is none. A missing last
    // row would therefore still pass the order check below, which is why Holds is tested for each
    // row as well.
    auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    for (size_t i = 0; i < own.size(); ++i) {
        EXPECT_TRUE(Holds(lines, own[i])) << own[i] << "\n" << description;
        if (i > 0) {
            EXPECT_LT(at(own[i - 1]), at(own[i])) << own[i];
        }
    }
    EXPECT_LT(at("Caption = 'chosen'"), at("Selected = True"));
    // The plain label has the stored defaults, so none of the four is written for it.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Selected = True"), 1);
    // Matches by prefix, so the colour does not matter: the one row belongs to the chosen label,
    // and a row from the plain label with any value would make it two.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("SelColor"); }), 1);

    TForm copy(nullptr);
    ReadComponent(description, copy);
    auto* chosenCopy = dynamic_cast<TSILabel*>(copy.FindComponent("Chosen"));
    auto* plainCopy = dynamic_cast<TSILabel*>(copy.FindComponent("Plain"));
    ASSERT_TRUE(chosenCopy && plainCopy);
    EXPECT_TRUE(chosenCopy->Selected());
    EXPECT_EQ(chosenCopy->SelColor(), clYellow);
    EXPECT_EQ(chosenCopy->NonSelColor(), clRed);
    EXPECT_TRUE(chosenCopy->SelectEnable());
    EXPECT_EQ(chosenCopy->Caption(), "chosen");
    EXPECT_FALSE(plainCopy->Selected());
    EXPECT_FALSE(plainCopy->SelectEnable());
    // Colours at their stored defaults are not written, and a new label has 0 for
    // both, as a label that has not been through InitWordLabel has.
    EXPECT_EQ(plainCopy->SelColor(), 0);
    EXPECT_EQ(plainCopy->NonSelColor(), 0);
    // The plain label has real colours in the form but 0 in the copy, so it is removed from both
    // sides before the two descriptions are compared.
    delete plain;
    delete plainCopy;
    EXPECT_EQ(WriteComponent(copy), WriteComponent(form));
    // Deselecting the copy brings back its own not-selected colour.
    chosenCopy->SetSelected(false);
    EXPECT_EQ(chosenCopy->Color(), clRed);
}
}  // namespace
