#pragma once

#include <optional>

#include "engine/base/Geometry.h"

// How the on-screen joystick turns a touch into one of eight steps of the light. Everything is
// in window points. The base is a circle of radius r around the centre; w = r / 3. The four side
// zones are each a triangle inside the centre square (centre ± w) together with the square of
// side 2w beyond it; the corners lie beyond both the centre square's x and y edges.
namespace joystick {

enum class Zone { N, S, W, E, NE, NW, SW, SE };

// "N", "S", ... as the zone is written to the log.
const char* zoneName(Zone zone);
// The light's step per frame for the zone, in points.
engine::Vec2 zoneVelocity(Zone zone, float step);

// The area of the triangle by Heron's formula: each side the square root (double, then float)
// of the double sum of the squared float differences; s and the product s·(s−a)·(s−b)·(s−c)
// in float, left to right; the double square root as a float. A product that rounding pushed
// below zero belongs to a flat triangle and gives 0.
float heronsArea(float x1, float y1, float x2, float y2, float x3, float y3);

// Whether P lies in triangle ABC, edges included: the areas of ABP, BCP and CAP, computed in that
// order, add up to the area of ABC within kAreaTolerance of it.
bool insideTriangle(float ax, float ay, float bx, float by, float cx, float cy, float px, float py);

// How far, as a share of the whole triangle's area, the three parts may add up beyond it. Heron's
// formula in float gives a flat part (a point on an edge) up to about 3e-4 of the whole area
// instead of 0, so edges need some slack; a point outside adds about its distance from the edge
// times the edge's length, so with 1e-3 a point counts as inside up to about a hundredth of a
// point beyond an edge of the joystick's triangles (w ≈ 16 points in the 320 × 480 window).
constexpr float kAreaTolerance = 1e-3f;

// Whether the touch lies strictly inside the base circle (squares summed in double precision).
bool insideBase(engine::Vec2 centre, float radius, engine::Vec2 touch);

// The zone the touch chooses: the side rows N, S, W, E in this order (triangle or square, edges
// included), then the corners NE, NW, SW, SE; none when it lies in no zone.
std::optional<Zone> chooseZone(engine::Vec2 centre, float radius, engine::Vec2 touch);

}  // namespace joystick
