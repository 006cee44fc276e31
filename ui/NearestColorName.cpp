/*
 * Finds the CSS name that lies nearest to a packed colour by ΔE 2000. The CSS table is folded once
 * into a list with one entry per distinct RGB value, holding its joined names and its Lab value.
 * Each lookup converts the colour to Lab and scans that whole list.
 */
#include "ui/NearestColorName.h"

#include "scene/ColorDifference.h"
#include "ui/CssColorNames.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// A grey spelling is dropped where the same colour is also spelt gray.
bool SpeltGrayToo(std::string_view Name, const std::vector<std::string_view>& Names) {
    const auto at = Name.find("grey");
    if (at == std::string_view::npos)
        return false;
    std::string gray(Name);
    gray.replace(at, 4, "gray");
    // True for "darkgrey" only if "darkgray" is among the names of the same colour; a grey name
    // without such a twin stays, so no colour ends up nameless.
    return std::ranges::find(Names, gray) != Names.end();
}

std::vector<TNamedLab> MergedCssNames() {
    std::map<uint32_t, std::vector<std::string_view>> namesOf;
    for (const TCssColorName& named : CssColorNames())
        namesOf[named.Rgb].push_back(named.Name); // alphabetical, as the table is
    std::vector<TNamedLab> merged;
    for (const auto& [rgb, names] : namesOf) {
        std::string shown;
        for (std::string_view name : names) {
            if (SpeltGrayToo(name, names))
                continue;
            if (!shown.empty())
                shown += " / ";
            shown += name;
        }
        merged.push_back({shown, RGBToLab(int(rgb >> 16), int(rgb >> 8 & 0xFF), int(rgb & 0xFF))});
    }
    // The map yields the colours by RGB value, so the alphabetical order has to be made here.
    std::ranges::sort(merged, {}, &TNamedLab::Names);
    return merged;
}

} // namespace

const std::vector<TNamedLab>& CssNamedLabs() {
    // Built on the first call and kept, so the references handed out stay valid.
    static const std::vector<TNamedLab> labs = MergedCssNames();
    return labs;
}

TNearestName NearestName(const TLab& Lab, std::span<const TNamedLab> Candidates) {
    const TNamedLab* best = nullptr;
    double bestDeltaE = 0;
    for (const TNamedLab& candidate : Candidates) {
        const double deltaE = DeltaE2000(Lab, candidate.Lab);
        // The first candidate is taken whatever its distance, so the initial 0 never competes. On
        // equal distances the names decide.
        if (!best || std::tie(deltaE, candidate.Names) < std::tie(bestDeltaE, best->Names)) {
            best = &candidate;
            bestDeltaE = deltaE;
        }
    }
    return {best->Names, bestDeltaE};
}

TNearestName NearestCssName(TPackedColor Rgb) {
    return NearestName(RGBToLab(ColorByte(Rgb, 0), ColorByte(Rgb, 1), ColorByte(Rgb, 2)),
                       CssNamedLabs());
}
