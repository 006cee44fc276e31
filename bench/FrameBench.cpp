// A whole frame (five views, edges, labels, the copy to the screen image) against memset of the
// picture's bytes, at three drawing-box sizes.
#include "Baseline.h"
#include "platform/PaintBox.h"
#include "ui/FoCube.h"

#include <QApplication>
#include <memory>

namespace {

const int Sizes[][2] = {{700, 565}, {1920, 1080}, {3840, 2160}};

std::unique_ptr<TFoCube> WindowWithBox(int width, int height) {
    auto window = std::make_unique<TFoCube>();
    window->show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    window->BxBig->setGeometry(4, 4, width, height);
    QApplication::processEvents();
    window->CalcViewGeometry(width, height);
    window->Kipp = 0.6;
    window->Dreh = 3.6;
    window->Rota = 0.3;
    window->CalcTransform();
    return window;
}

void BM_DrawAll(benchmark::State& state) {
    const int width = Sizes[state.range(0)][0], height = Sizes[state.range(0)][1];
    const auto window = WindowWithBox(width, height);
    const double pixels = double(window->BmpWidth) * window->BmpHeight;
    const double baseline = MemsetSeconds(size_t(pixels) * 3);
    const LoopClock clock;
    for (auto _ : state)
        window->DrawAll();
    ReportAgainstMemset(state, clock.SecondsPerIteration(state), pixels, baseline);
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
}

} // namespace

BENCHMARK(BM_DrawAll)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
