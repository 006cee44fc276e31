// The AVX-512 intrinsics. GCC 12 takes the undefined pass-through lanes of its own AVX-512
// intrinsics for uninitialised variables (fixed in GCC 13), so its warnings stay off for them.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#else
#include <immintrin.h>
#endif
