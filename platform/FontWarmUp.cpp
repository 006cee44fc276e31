#include "platform/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

std::jthread WarmUpFonts() {
    return std::jthread([] {
        if (!FcInit())
            return;
        // Matching the window's font reads the caches of the font folders it needs.
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Arial"));
        if (!pattern)
            return;
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result))
            FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    });
}
