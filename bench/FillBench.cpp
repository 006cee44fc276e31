// The shaded fill against memset of the bytes it writes, with every span writer this CPU runs:
// whole rows of the picture, the main section and the six faces of real frames, and short spans.
#include "Baseline.h"
#include "render/PortableKernels.h"
#include "render/ShadedFill.h"
#include "scene/CubeState.h"
#include "scene/SectionPolygon.h"

#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

const int Sizes[][2] = {{1920, 1080}, {3840, 2160}};

// The most the figures of a kernel level may be; levels without a line have figures only. AVX2 is
// what most desktop CPUs run, AVX-512 what the fastest do. AVX2's figures are bound by its
// arithmetic: on an AMD EPYC its yardstick "arithmetic only" took 2.2 times memset for whole rows
// at 1920 x 1080, 3.3 to 3.5 for the main section, 4.6 to 4.8 for the faces and 3.3 to 3.5 for
// short spans, and whole rows at 3840 x 2160 also wait for memory (the stores alone 1.5 to 1.9,
// the arithmetic 2.1). Those goals are the yardsticks with a margin.
struct TFillGoals {
    TSimdLevel Level;
    double Rows[std::size(Sizes)];        // FillRows, by size
    double MainSection[std::size(Sizes)]; // FillMainSection, by size
    double Faces[std::size(Sizes)];       // FillFaces, by size
    double SpanNs, SpanMemset;            // ShortSpans
};
const TFillGoals FillGoals[] = {
    {TSimdLevel::Avx2, {2.5, 2.6}, {4.0, 2.0}, {5.3, 3.0}, 10, 4},
    {TSimdLevel::Avx512, {1.1, 1.1}, {2.0, 2.0}, {3.0, 3.0}, 10, 3},
};

const TFillGoals* GoalsOf(const TPixelKernels& Kernels) {
    for (const TFillGoals& goals : FillGoals)
        if (goals.Level == Kernels.Level)
            return &goals;
    return nullptr;
}

// The kernels and, for the yardsticks, no goals: the same level with only its stores, or with no
// pixels at all.
struct TFillKernels {
    TPixelKernels Kernels;
    const TFillGoals* Goals;
};

// A stretch of bytes of the picture.
struct TRun {
    size_t Offset, Bytes;
};

// A laid-out window state, turned as the frame benchmarks turn it, with the polygons of a frame.
struct Scene : TCubeState {
    Scene(int Width, int Height) {
        InitBaseMatrix();
        CalcViewGeometry(Width, Height);
        Kipp = 0.6;
        Dreh = 3.6;
        Rota = 0.3;
        CalcTransform();
        CutPolygon(MainCorners, MainSection, CutZ);
    }

    TPixelView Picture() { return {Bmp.bits(), BmpStride, BmpWidth, BmpHeight}; }

    void FillMainSection(const TPixelKernels& Kernels) {
        FillPolygon(Picture(), BmpCentre, MainSection, ViewMatrix, Kernels.WriteSpan,
                    Kernels.SetUpRows);
    }

    // As a frame fills them: faces turned away on the left, the others on the right.
    void FillFaces(const TPixelKernels& Kernels) {
        TVect face[4];
        for (int f = 0; f < 6; ++f) {
            GetFace(f, face);
            FillPolygon(Picture(), FaceFacing(face, 2, true) ? CentreUL : CentreUR, face, TopMatrix,
                        Kernels.WriteSpan, Kernels.SetUpRows);
        }
    }

    // The bytes a drawing writes, as runs along the rows: the pixels that come out the same on a
    // black and on a white picture.
    std::vector<TRun> WrittenRuns(const std::function<void()>& Draw) {
        std::memset(Bmp.bits(), 0x00, size_t(Bmp.sizeInBytes()));
        Draw();
        const std::vector<uint8_t> onBlack(Bmp.constBits(), Bmp.constBits() + Bmp.sizeInBytes());
        std::memset(Bmp.bits(), 0xFF, size_t(Bmp.sizeInBytes()));
        Draw();
        std::vector<TRun> runs;
        for (int y = 0; y < BmpHeight; ++y) {
            const size_t row = size_t(y) * size_t(Bmp.bytesPerLine());
            for (size_t x = 0; x < 3 * size_t(BmpWidth); x += 3) {
                if (std::memcmp(onBlack.data() + row + x, Bmp.constBits() + row + x, 3) != 0)
                    continue;
                if (!runs.empty() && runs.back().Offset + runs.back().Bytes == row + x)
                    runs.back().Bytes += 3;
                else
                    runs.push_back({row + x, 3});
            }
        }
        return runs;
    }

    TAVect MainSection;
};

// A drawing of the scene against memset of the bytes it writes, run by run, where it writes them.
void AgainstMemset(benchmark::State& State, Scene& S, const std::function<void()>& Draw,
                   const std::vector<TRun>& Runs, double Goal) {
    uint8_t value = 0;
    const TTimes times = TimeInTurn(State, Draw, [&] {
        ++value;
        for (const TRun& run : Runs)
            std::memset(S.Bmp.bits() + run.Offset, value, run.Bytes);
    });
    double pixels = 0;
    for (const TRun& run : Runs)
        pixels += double(run.Bytes / 3);
    State.counters["px"] = pixels;
    State.counters["ns_per_px"] = times.Work / pixels * 1e9;
    if (Goal > 0)
        SetGoal(State, "x_memset", times.Ratio(), Goal);
    else
        State.counters["x_memset"] = times.Ratio();
}

// Whole rows: one trapezoid over the whole picture, every row a span of its full width.
void FillRows(benchmark::State& State, int Size, TFillKernels With) {
    const int Width = Sizes[Size][0], Height = Sizes[Size][1];
    Scene s(Width, Height);
    const TMatrix M = MakeMatrix({255.0 / Width, 0, -128}, {0, 255.0 / Height, -128},
                                 {100.0 / Width, 100.0 / Height, -100});
    const double right = Width - 1, bottom = Height - 1;
    const auto fill = [&](const TPixelKernels& Kernels) {
        return [&, Kernels] {
            FillTrapezoid(s.Picture(), {0, 0}, {0, 0, 1}, {right, 0, 1}, {0, bottom, 1},
                          {right, bottom, 1}, M, Kernels.WriteSpan, Kernels.SetUpRows);
        };
    };
    AgainstMemset(State, s, fill(With.Kernels), s.WrittenRuns(fill(UsablePixelKernels().front())),
                  With.Goals ? With.Goals->Rows[Size] : 0);
}

// Polygons of a frame.
void FillPolygons(benchmark::State& State, int Size, const TPixelKernels& With,
                  void (Scene::*Fill)(const TPixelKernels&), double Goal) {
    Scene s(Sizes[Size][0], Sizes[Size][1]);
    const auto fill = [&](const TPixelKernels& Kernels) {
        return [&, Kernels] { (s.*Fill)(Kernels); };
    };
    AgainstMemset(State, s, fill(With), s.WrittenRuns(fill(UsablePixelKernels().front())), Goal);
}

void FillMainSection(benchmark::State& State, int Size, TFillKernels With) {
    FillPolygons(State, Size, With.Kernels, &Scene::FillMainSection,
                 With.Goals ? With.Goals->MainSection[Size] : 0);
}

void FillFaces(benchmark::State& State, int Size, TFillKernels With) {
    FillPolygons(State, Size, With.Kernels, &Scene::FillFaces,
                 With.Goals ? With.Goals->Faces[Size] : 0);
}

// A span writer that writes nothing: the fill's arithmetic per row alone, the floor under the
// polygon figures whatever the span writer.
void NoPixels(uint8_t*, int32_t, const uint32_t*, const uint32_t*) {}

// Spans of 0 to 64 pixels at random places of a picture's rows, with random colours, against a
// memset of each span's bytes.
void ShortSpans(benchmark::State& State, TFillKernels With) {
    struct Span {
        uint8_t* First;
        int32_t Count;
        uint32_t Acc[3], Step[3];
    };
    constexpr int width = 1920, rows = 1024;
    std::vector<uint8_t> picture(size_t(3 * width) * rows);
    std::mt19937 random(5);
    std::vector<Span> spans;
    for (int y = 0; y < rows; ++y) {
        Span s{picture.data() + 3 * (size_t(y) * width + random() % (width - 64)),
               int32_t(random() % 65),
               {},
               {}};
        for (int c = 0; c < 3; ++c) {
            s.Acc[c] = uint32_t(random());
            s.Step[c] = uint32_t(random()) >> 8;
        }
        spans.push_back(s);
    }
    uint8_t value = 0;
    const TTimes times = TimeInTurn(
        State,
        [&] {
            for (const Span& s : spans)
                With.Kernels.WriteSpan(s.First, s.Count, s.Acc, s.Step);
        },
        [&] {
            ++value;
            for (const Span& s : spans)
                std::memset(s.First, value, 3 * size_t(s.Count));
        });
    const double perSpan = times.Work / rows * 1e9;
    if (With.Goals) {
        SetGoal(State, "ns_per_span", perSpan, With.Goals->SpanNs);
        SetGoal(State, "x_memset", times.Ratio(), With.Goals->SpanMemset);
    } else {
        State.counters["ns_per_span"] = perSpan;
        State.counters["x_memset"] = times.Ratio();
    }
}

const struct {
    std::string Name;
    void (*Run)(benchmark::State&, int, TFillKernels);
} Framed[] = {
    {"FillRows", FillRows}, {"FillMainSection", FillMainSection}, {"FillFaces", FillFaces}};

// Every level with its goals and, for the vector levels, three yardsticks in the same run: the
// level's stores alone ("stores only": the same stores, with the set-up of the rows, and no
// arithmetic per pixel), its arithmetic alone ("arithmetic only": the same arithmetic per pixel,
// with the set-up of the rows, and no stores) and the set-up of the rows alone ("rows only").
const bool Registered = [] {
    for (int size = 0; size < int(std::size(Sizes)); ++size) {
        const std::string name = "/" + SizeName(Sizes[size][0], Sizes[size][1]) + "/";
        for (const TPixelKernels& kernels : UsablePixelKernels()) {
            for (const auto& bench : Framed)
                RegisterTimedInTurn(bench.Name + name + kernels.Name, bench.Run, size,
                                    TFillKernels{kernels, GoalsOf(kernels)});
            if (kernels.Level == TSimdLevel::Portable)
                continue;
            TPixelKernels storesOnly = kernels, arithmeticOnly = kernels, rowsOnly = kernels;
            storesOnly.WriteSpan = kernels.StoreSpan;
            arithmeticOnly.WriteSpan = kernels.ArithmeticSpan;
            rowsOnly.WriteSpan = NoPixels;
            for (const auto& bench : Framed)
                RegisterTimedInTurn(bench.Name + name + kernels.Name + " stores only", bench.Run,
                                    size, TFillKernels{storesOnly, nullptr});
            for (const auto& bench : Framed)
                RegisterTimedInTurn(bench.Name + name + kernels.Name + " arithmetic only",
                                    bench.Run, size, TFillKernels{arithmeticOnly, nullptr});
            for (const auto& bench : {Framed[1], Framed[2]})
                RegisterTimedInTurn(bench.Name + name + kernels.Name + " rows only", bench.Run,
                                    size, TFillKernels{rowsOnly, nullptr});
        }
    }
    for (const TPixelKernels& kernels : UsablePixelKernels()) {
        RegisterTimedInTurn(std::string("ShortSpans/") + kernels.Name, ShortSpans,
                            TFillKernels{kernels, GoalsOf(kernels)});
        if (kernels.Level == TSimdLevel::Portable)
            continue;
        TPixelKernels storesOnly = kernels, arithmeticOnly = kernels;
        storesOnly.WriteSpan = kernels.StoreSpan;
        arithmeticOnly.WriteSpan = kernels.ArithmeticSpan;
        RegisterTimedInTurn(std::string("ShortSpans/") + kernels.Name + " stores only", ShortSpans,
                            TFillKernels{storesOnly, nullptr});
        RegisterTimedInTurn(std::string("ShortSpans/") + kernels.Name + " arithmetic only",
                            ShortSpans, TFillKernels{arithmeticOnly, nullptr});
    }
    return true;
}();

} // namespace
