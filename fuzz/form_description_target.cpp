// The form-description reader and writer: text that parses prints to text that
// parses to the same objects and prints the same again; text that reads into
// the demo's form is written and read back until writing gives the same text;
// the buttons of a form read are pressed.
#include <string>
#include <string_view>

#include "demo/form1.h"
#include "fuzz/fuzz_support.h"
#include <scrivet/platform/controls/button.h>
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/forms/form_reader.h>
#include <scrivet/platform/forms/form_writer.h>

using namespace scrivet;

namespace {
void PressEveryButton(TComponent& root)
{
    for (int i = 0; i < root.ComponentCount(); ++i)
        if (auto* button = dynamic_cast<TButton*>(root.Components(i))) button->Click();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    StartFuzzApplication();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const TDescObject parsed = ParseFormDescription(text);
        const std::string printed = PrintFormDescription(parsed);
        const TDescObject reparsed = ParseFormDescription(printed);
        FuzzCheck(reparsed == parsed, "a printed description parses to what was printed");
        FuzzCheck(PrintFormDescription(reparsed) == printed, "printing is stable");
    } catch (const EReadError&) {
    }
    try {
        TForm1 form(nullptr);
        ReadComponent(text, form);
        // The first write may differ from what reads back: a property equal to
        // its stored default is not written and reads back as the value a new
        // component has (a box's LineHeight 15 comes back as 16). From the
        // second write on, writing and reading agree.
        TForm1 second(nullptr);
        ReadComponent(WriteComponent(form), second);
        const std::string written = WriteComponent(second);
        TForm1 third(nullptr);
        ReadComponent(written, third);
        FuzzCheck(WriteComponent(third) == written, "a written form reads back to the same description");
        PressEveryButton(form);
    } catch (const EReadError&) {
    }
    Application->ProcessMessages();
    return 0;
}
