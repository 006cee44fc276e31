// The path the pointer sweeps: a Lissajous figure over a rectangle, as a hand moving a mouse in
// loops, so that the pointer passes over every part of it and never stops.
#pragma once

struct TSweepArea {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

struct TSweepPoint {
    int X = 0, Y = 0;
};

// Where the pointer is Seconds after the start of the sweep; never Last, so that every move the
// X server gets is one to a new pixel.
TSweepPoint SweepPoint(const TSweepArea& Area, double Seconds, TSweepPoint Last);
