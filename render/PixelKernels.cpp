/*
 * Lists the kernel sets this CPU can run, tested at run time, and keeps a copy of the last one for
 * all later calls.
 */
#include "render/PixelKernels.h"

#include "render/PortableKernels.h"

#if defined(QUAXEL_X86_64)
#include "render/x86/X86Kernels.h"
#endif

// The portable entry makes the list never empty, and the order matters: FastestPixelKernels takes
// the last entry.
std::vector<TPixelKernels> UsablePixelKernels() {
    std::vector<TPixelKernels> usable = {{TSimdLevel::Portable, "portable", WriteSpanPortable,
                                          StoreSpanPortable, nullptr, ConvertRowPortable,
                                          SetUpRowsPortable}};
#if defined(QUAXEL_X86_64)
    // __builtin_cpu_supports reads what this fills in, which matters if a static initialiser gets
    // here early.
    __builtin_cpu_init();
    // The floor of the build: the whole program is compiled for it. Its rows are set up by the
    // reference.
    usable.push_back({TSimdLevel::Sse41, "SSE4.1", WriteSpanSse41, StoreSpanSse41,
                      ArithmeticSpanSse41, ConvertRowSse41, SetUpRowsPortable});
    if (__builtin_cpu_supports("avx2"))
        usable.push_back({TSimdLevel::Avx2, "AVX2", WriteSpanAvx2, StoreSpanAvx2,
                          ArithmeticSpanAvx2, ConvertRowAvx2, SetUpRowsAvx2});
    // The 512-bit byte shuffles and masked byte stores need BW on top of F, so F alone does not
    // qualify.
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vl"))
        usable.push_back({TSimdLevel::Avx512, "AVX-512", WriteSpanAvx512, StoreSpanAvx512,
                          ArithmeticSpanAvx512, ConvertRowAvx512, SetUpRowsAvx512});
#endif
    return usable;
}

const TPixelKernels& FastestPixelKernels() {
    // A copy, since the vector dies with this statement; initialised once, even when threads race
    // here.
    static const TPixelKernels fastest = UsablePixelKernels().back();
    return fastest;
}
