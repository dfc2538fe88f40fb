// The form-description reader and writer: text that parses prints to text that
// parses to the same objects and prints the same again; text that reads into
// the demo's form is written back to a description that reads into a second
// form and writes the same; the buttons of a form read are pressed.
#include <string>
#include <string_view>

#include "demo/form1.h"
#include "fuzz/fuzz_support.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/form_reader.h"
#include "platform/form_writer.h"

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
        const std::string written = WriteComponent(form);
        TForm1 second(nullptr);
        ReadComponent(written, second);
        FuzzCheck(WriteComponent(second) == written, "a written form reads back to the same description");
        PressEveryButton(form);
    } catch (const EReadError&) {
    }
    Application->ProcessMessages();
    return 0;
}
