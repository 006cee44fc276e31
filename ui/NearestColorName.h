// The CSS colour name nearest to a colour by ΔE 2000, for the swatch's tooltip.
#pragma once

#include "scene/ColorScience.h"
#include "scene/ColorSpaces.h"

#include <span>
#include <string>
#include <vector>

struct TNamedLab {
    std::string Names; // every name of the colour: "aqua / cyan"
    TLab Lab;
};

struct TNearestName {
    std::string Names;
    double DeltaE2000; // 0 for the named colour itself
};

// One entry per colour, in alphabetical order: names of one colour stand together, and of the
// grey and gray spellings only gray.
const std::vector<TNamedLab>& CssNamedLabs();

// Of equally near entries the first in alphabetical order, whatever the order of Candidates,
// which must not be empty.
TNearestName NearestName(const TLab& Lab, std::span<const TNamedLab> Candidates);
TNearestName NearestCssName(TPackedColor Rgb);
