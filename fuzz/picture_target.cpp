// Picture and glyph loading on arbitrary bytes. Under each extension a picture
// file may have, a load either fails with the platform's exception, keeping
// what the picture held, or gives a picture within the bounds, which is then
// shown stretched and painted. The same bytes are read as a glyph bitmap, which
// a speed button then shows, in one to four images.
//
// Each input is a page's decoding: the names are loaded within one decode scope
// for a size to show at (a column narrower than the picture, as a page scales
// it), so the page's bound is reached by large headers and only the shown
// pixels stay from one input to the next.
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/controls/image.h>
#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/controls/speedbutton.h>
#include <scrivet/platform/graphics/bitmap.h>
#include <scrivet/platform/graphics/render.h>

using namespace scrivet;

namespace {
struct Shown {
    TScrollBox* box;
    TImage* image;
    TSpeedButton* button;
};

Shown& Controls()
{
    static Shown shown = [] {
        auto* box = new TScrollBox(nullptr);
        box->SetBounds(0, 0, 120, 90);
        box->Show();
        auto* image = new TImage(box);
        image->SetParent(box);
        image->SetBounds(4, 4, 60, 40);
        image->SetStretch(true);
        auto* button = new TSpeedButton(box);
        button->SetParent(box);
        button->SetBounds(70, 4, 25, 25);
        return Shown{box, image, button};
    }();
    return shown;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    StartFuzzApplication();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Shown& shown = Controls();
    TImage& image = *shown.image;
    const TPictureDecodeScope page;
    const int column = 1 + static_cast<int>(size % 97);
    const TShownSize shownSize = [column](TPictureSize own) {
        return own.width > column ? TPictureSize{column, own.height * column / own.width} : own;
    };
    for (const char* name : {"p.bmp", "p.ICO", "p.Bmp", "p.wmf", "p"}) {
        WriteHomeFile(name, bytes);
        const int width = image.Picture().Width();
        const int height = image.Picture().Height();
        try {
            image.Picture().LoadFromFile(FuzzHome() + "/" + name, shownSize);
            FuzzCheck(image.Picture().Width() > 0 && image.Picture().Width() <= MaxPictureSide &&
                          image.Picture().Height() > 0 && image.Picture().Height() <= MaxPictureSide,
                      "a picture that loads lies within the bounds");
        } catch (const Exception&) {
            FuzzCheck(image.Picture().Width() == width && image.Picture().Height() == height,
                      "a failed load keeps the picture");
        }
    }
    TBitmap glyph = shown.button->Glyph();
    const int glyphWidth = glyph.Width();
    try {
        glyph.LoadFromFile(FuzzHome() + "/p");
        FuzzCheck(glyph.Width() > 0 && glyph.Width() <= MaxBitmapSide && glyph.Height() > 0 &&
                      glyph.Height() <= MaxBitmapSide && glyph.Pixels() &&
                      glyph.Pixels()->argb.size() == static_cast<std::size_t>(glyph.Width()) * glyph.Height(),
                  "a glyph that loads has its pixels");
        shown.button->SetNumGlyphs(1 + static_cast<int>(size % 4));
        shown.button->SetGlyph(glyph);
    } catch (const Exception&) {
        FuzzCheck(glyph.Width() == glyphWidth, "a failed glyph load keeps the bitmap");
    }
    RenderClientArea(*shown.box);
    return 0;
}
