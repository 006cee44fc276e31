// libFuzzer's entry: the parser on the fuzzer's bytes.
#include "PastedTextHolds.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (!PastedTextHolds(std::string_view(reinterpret_cast<const char*>(Data), Size)))
        std::abort();
    return 0;
}
