#include "render/PortableKernels.h"

void WriteSpanPortable(uint8_t* First, int32_t Count, const uint32_t Acc[3],
                       const uint32_t Step[3]) {
    uint32_t acc[3] = {Acc[0], Acc[1], Acc[2]};
    for (uint8_t* p = First; Count > 0; --Count, p += 3) {
        p[0] = uint8_t(acc[2] >> 16);
        p[1] = uint8_t(acc[1] >> 16);
        p[2] = uint8_t(acc[0] >> 16);
        acc[0] += Step[0];
        acc[1] += Step[1];
        acc[2] += Step[2];
    }
}

void ConvertRowPortable(const uint8_t* Source, uint32_t* Target, int32_t Count) {
    for (int32_t x = 0; x < Count; ++x, Source += 3)
        Target[x] = 0xFF000000u | uint32_t(Source[2]) << 16 | uint32_t(Source[1]) << 8 | Source[0];
}
