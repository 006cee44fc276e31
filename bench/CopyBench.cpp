// The copy of the whole 24-bit picture into the 32-bit screen image, with every converter this
// CPU runs, against memcpy of the picture's bytes; and the copy with the views simulated.
#include "Baseline.h"
#include "render/PictureCopy.h"
#include "scene/ColorVision.h"

#include <QImage>
#include <array>
#include <cstring>
#include <vector>

namespace {

const int Sizes[][2] = {{1920, 1080}, {3840, 2160}};

void CopyPicture(benchmark::State& State, int Width, int Height, TPixelKernels Kernels) {
    QImage picture(Width, Height, QImage::Format_BGR888);
    // The factor 7 is odd, so the bytes run through all 256 values before they repeat, and writing
    // them touches the whole buffer before timing starts.
    for (qsizetype i = 0; i < picture.sizeInBytes(); ++i)
        picture.bits()[i] = uint8_t(i * 7);
    QImage screen(Width, Height, QImage::Format_RGB32);
    std::vector<uint8_t> copy(size_t(picture.sizeInBytes()));
    // The two sides move different amounts: at 1920x1080 the memcpy writes 6,220,800 bytes, three
    // per pixel, while the converter fills four per pixel, 8,294,400.
    const TTimes times = TimeInTurn(
        State,
        [&] { CopyPictureToScreen(picture, screen, picture.rect(), {}, Kernels.ConvertRow); },
        [&] { std::memcpy(copy.data(), picture.constBits(), copy.size()); });
    State.counters["ns_per_px"] = times.Work / (double(Width) * Height) * 1e9;
    if (IsDispatched(Kernels))
        SetGoal(State, "x_memcpy", times.Ratio(), 1.3);
    else
        State.counters["x_memcpy"] = times.Ratio();
}

// The copy with the views simulated (the same for every vision but normal, which takes the plain
// converter) against the plain one of the kernels the program picks, both on the thread pool.
void CopySimulated(benchmark::State& State, int Width, int Height) {
    QImage picture(Width, Height, QImage::Format_BGR888);
    for (qsizetype i = 0; i < picture.sizeInBytes(); ++i)
        picture.bits()[i] = uint8_t(i * 7);
    QImage screen(Width, Height, QImage::Format_RGB32);
    const TColorVisionTable& table = ColorVisionTableOf(TColorVision::Protanopia);
    const TRowCopy simulated = [&table](const uint8_t* Source, uint32_t* Target, int32_t Count) {
        table.ConvertRow(Source, Target, Count);
    };
    const TTimes times = TimeInTurn(
        State, [&] { CopyPictureToScreen(picture, screen, picture.rect(), {}, simulated); },
        [&] { CopyPictureToScreen(picture, screen, picture.rect()); });
    State.counters["ns_per_px"] = times.Work / (double(Width) * Height) * 1e9;
    State.counters["x_plain_copy"] = times.Ratio();
}

const bool Registered = [] {
    for (const TPixelKernels& kernels : UsablePixelKernels())
        for (const auto& size : Sizes)
            RegisterTimedInTurn("CopyPicture/" + SizeName(size[0], size[1]) + "/" + kernels.Name,
                                CopyPicture, size[0], size[1], kernels);
    // The smallest is one thread's share: its figure per pixel is the pass's own.
    for (const auto& size : {std::array{512, 500}, std::array{1920, 1080}, std::array{3840, 2160}})
        RegisterTimedInTurn("CopySimulated/" + SizeName(size[0], size[1]), CopySimulated, size[0],
                            size[1]);
    return true;
}();

} // namespace
