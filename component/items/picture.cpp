#include <scrivet/component/items/picture.h>

#include <cmath>

#include <scrivet/component/items/place_word.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/component/textutil.h>
#include <scrivet/platform/controls/dialogs.h>
#include <scrivet/platform/controls/image.h>
#include <scrivet/platform/storage/files.h>

namespace scrivet {

int ScaledHeight(int width, int height, int maxWidth)
{
    const double ratio = static_cast<double>(maxWidth) / width;
    // Rounded to the nearest, an exact half to the even neighbour.
    return static_cast<int>(std::nearbyint(ratio * height));
}

int PlacePicture(std::string FileName, int Left, int Top, TScrivet& Box)
{
    int result = 0;
    try {
        // Called from a copy: the handler may assign another one.
        if (TFullBMPPathEvent prompt = Box.FullBMPPathPrompt()) {
            prompt(&Box, FileName);
            CutShortStringInPlace(FileName);
        }
        // Looked up once: the decode cache knows the file again by this state.
        TFileState state;
        const std::string path = ResolveFileName(FileName, state);
        if (path.empty()) {
            // Placed at copies of the position: a wrap moves only these.
            PlaceWord("[Picture]", Left, Top, Box.Zoomed16(Box.LineHeight()), Box.ZoomedFont(Box.Font()), 0, Box);
            return 0;
        }
        auto* image = new TImage(&Box, TComponent::ListedOnJoin);
        image->SetParent(&Box);
        image->SetLeft(Left);
        image->SetTop(Top);
        image->SetVisible(false);
        image->SetAutoSize(true);
        const int maxWidth = Box.Width() - 2 * Box.FIndent - Box.Zoomed(10);
        // The picture keeps only the pixels it shows, the size the steps below
        // give it: its own size is known from the file before they are decoded.
        image->Picture().LoadFromFoundFile(path, state, [&Box, maxWidth](TPictureSize own) {
            const TPictureSize zoomed{Box.Zoomed(own.width), Box.Zoomed(own.height)};
            return zoomed.width > maxWidth
                       ? TPictureSize{maxWidth, ScaledHeight(zoomed.width, zoomed.height, maxWidth)}
                       : zoomed;
        });
        if (Box.Zoom() != 100 && image->Picture().Width() > 0 && image->Picture().Height() > 0) {
            // Drawn smoothly at the zoom's size.
            image->SetAutoSize(false);
            image->SetWidth(Box.Zoomed(image->Picture().Width()));
            image->SetHeight(Box.Zoomed(image->Picture().Height()));
            image->SetStretch(true);
        }
        if (Box.Zoomed(image->Picture().Width()) > maxWidth) {
            image->SetAutoSize(false);
            const int height = ScaledHeight(image->Width(), image->Height(), maxWidth);
            image->SetWidth(maxWidth);
            image->SetHeight(height);
            image->SetStretch(true);
        }
        image->SetVisible(true);
        Box.NoteAccessibleItem(*image, {.role = TAccessibleRole::Graphic, .name = FileName.substr(FileName.rfind('/') + 1)});
        result = image->Height();
    } catch (...) {
        ShowMessage("Picture Error, " + FileName);
    }
    return result;
}

}  // namespace scrivet
