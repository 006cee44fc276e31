// Wheel turns add up to whole notches of 120 (eighths of a degree), so that touchpads and
// free-spinning wheels, which send small deltas, move things as a notched wheel does. What is left
// over carries to the next turn for the same target, and is dropped when the target changes or
// after a pause.
#pragma once

#include <cstdint>

class TWheelNotches {
  public:
    static constexpr int64_t Notch = 120;
    static constexpr uint64_t PauseMs = 500;

    // The whole notches to act on now, after Delta more for Target at the time Ms (milliseconds).
    int Add(const void* Target, int64_t Delta, uint64_t Ms);

  private:
    const void* LastTarget = nullptr;
    uint64_t LastMs = 0;
    int64_t Rest = 0;
};
