// Keeps the window's picture in memory with guard bytes after every row and around the whole, so
// that a write outside the picture shows even where it stays inside the allocation.
#pragma once

#include "scene/CubeState.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TGuardedPicture {
  public:
    // Moves a picture that the window made since the last call into guarded memory; the window
    // draws on through Bmp and BmpStride as before.
    void Adopt(TCubeState& State);
    // Whether every guard byte still holds its pattern.
    bool Intact() const;

  private:
    static constexpr uint8_t Pattern = 0xA5;
    std::vector<uint8_t> Memory;
    const uint8_t* First = nullptr; // row 0 of the adopted picture
    size_t RowBytes = 0;
    size_t Stride = 0;
    int Rows = 0;
};
