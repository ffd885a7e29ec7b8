#pragma once

#include "engine/base/Geometry.h"

// Every scene lays itself out on a 768 × 1024 reference page scaled to the window. The factors
// are read from the window size at each call, never cached.
namespace layout {

constexpr float kPageWidth = 768;
constexpr float kPageHeight = 1024;

// Reference coordinates as window points: (W / 768 · X, H / 1024 · Y).
float refX(float x);
float refY(float y);
engine::Vec2 refPoint(float x, float y);
// A uniform reference scale: (W / 768 + H / 1024) · 0.5 · s.
float refScale(float s);
// Axis scales: W / 768 · a horizontally, H / 1024 · b vertically.
float refScaleX(float a);
float refScaleY(float b);

}  // namespace layout
