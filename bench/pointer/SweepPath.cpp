#include "bench/pointer/SweepPath.h"

#include <cmath>
#include <numbers>

TSweepPoint SweepPoint(const TSweepArea& Area, double Seconds, TSweepPoint Last) {
    // Loops of a few per second, with frequencies of no common period, so the figure does not
    // close on itself; across an 80 px square that is about a thousand pixels a second.
    constexpr double FrequencyX = 5.3, FrequencyY = 3.7;
    constexpr double turn = 2 * std::numbers::pi;
    const double halfWidth = (Area.Width - 1) / 2.0, halfHeight = (Area.Height - 1) / 2.0;
    TSweepPoint p{
        Area.Left + int(std::lround(halfWidth + halfWidth * std::sin(turn * FrequencyX * Seconds))),
        Area.Top +
            int(std::lround(halfHeight + halfHeight * std::cos(turn * FrequencyY * Seconds)))};
    // Where the figure turns, a fast rate samples it more than once a pixel: one pixel sideways,
    // towards the middle, keeps the move a move.
    if (p.X == Last.X && p.Y == Last.Y)
        p.X += p.X - Area.Left < Area.Width / 2 ? 1 : -1;
    return p;
}
