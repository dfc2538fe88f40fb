// Picture loading on arbitrary bytes, under each extension a picture file may
// have: a load either fails with the platform's exception, keeping what the
// picture held, or gives a picture within the bounds, which is then shown
// stretched and painted.
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/exceptions.h"
#include "platform/image.h"
#include "platform/render.h"
#include "platform/scrollbox.h"

namespace {
TImage& Shown()
{
    static TImage* image = [] {
        auto* box = new TScrollBox(nullptr);
        box->SetBounds(0, 0, 120, 90);
        box->Show();
        auto* i = new TImage(box);
        i->SetParent(box);
        i->SetBounds(4, 4, 60, 40);
        i->SetStretch(true);
        return i;
    }();
    return *image;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    StartFuzzApplication();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TImage& image = Shown();
    for (const char* name : {"p.bmp", "p.ICO", "p.Bmp", "p.wmf", "p"}) {
        WriteHomeFile(name, bytes);
        const int width = image.Picture().Width();
        const int height = image.Picture().Height();
        try {
            image.Picture().LoadFromFile(FuzzHome() + "/" + name);
            FuzzCheck(image.Picture().Width() > 0 && image.Picture().Width() <= MaxPictureSide &&
                          image.Picture().Height() > 0 && image.Picture().Height() <= MaxPictureSide,
                      "a picture that loads lies within the bounds");
        } catch (const Exception&) {
            FuzzCheck(image.Picture().Width() == width && image.Picture().Height() == height,
                      "a failed load keeps the picture");
        }
    }
    RenderClientArea(*image.Parent());
    return 0;
}
