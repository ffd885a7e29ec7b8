/*
 * Turns a touch on the joystick into one of eight zones, and a zone into a step for the light.
 * chooseZone scales a table of unit shapes by the radius, tries the touch against each by
 * comparing triangle areas or by a plain square test, and falls back to the corners. Nothing is
 * stored between calls, so the caller carries the chosen zone on to zoneVelocity.
 */
#include "phases/JoystickDirection.h"

#include <cmath>

namespace joystick {

namespace {

float side(float x1, float y1, float x2, float y2) {
  const float dx = x1 - x2;
  const float dy = y1 - y2;
  return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

// A square given by its lower-left corner and side, edges included.
bool inSquare(engine::Vec2 corner, float sideLength, engine::Vec2 p) {
  return p.x >= corner.x && p.x <= corner.x + sideLength && p.y >= corner.y && p.y <= corner.y + sideLength;
}

struct SideRow {
  Zone zone;
  engine::Vec2 squareCorner;  // in units of w from the centre
  engine::Vec2 b;             // the triangle's other two corners, the first being the centre
  engine::Vec2 c;
};

// The order settles ties, because neighbouring triangles share a diagonal and all four share the
// centre: a touch exactly on the centre gives N.
const SideRow kSideRows[] = {
    {Zone::N, {-1, 1}, {-1, 1}, {1, 1}},
    {Zone::S, {-1, -3}, {-1, -1}, {1, -1}},
    {Zone::W, {-3, -1}, {-1, 1}, {-1, -1}},
    {Zone::E, {1, -1}, {1, 1}, {1, -1}},
};

}  // namespace

const char* zoneName(Zone zone) {
  switch (zone) {
    case Zone::N: return "N";
    case Zone::S: return "S";
    case Zone::W: return "W";
    case Zone::E: return "E";
    case Zone::NE: return "NE";
    case Zone::NW: return "NW";
    case Zone::SW: return "SW";
    case Zone::SE: return "SE";
  }
  return "?";
}

// A diagonal moves the full step on both axes: with step 2, NE gives {2, 2}, about 2.83 long
// against 2 for N.
engine::Vec2 zoneVelocity(Zone zone, float step) {
  switch (zone) {
    case Zone::N: return {0, step};
    case Zone::S: return {0, -step};
    case Zone::W: return {-step, 0};
    case Zone::E: return {step, 0};
    case Zone::NE: return {step, step};
    case Zone::NW: return {-step, step};
    case Zone::SW: return {-step, -step};
    case Zone::SE: return {step, -step};
  }
  return {0, 0};
}

float heronsArea(float x1, float y1, float x2, float y2, float x3, float y3) {
  const float a = side(x1, y1, x2, y2);
  const float b = side(x2, y2, x3, y3);
  const float c = side(x3, y3, x1, y1);
  const float s = (a + b + c) * 0.5f;
  const float product = s * (s - a) * (s - b) * (s - c);
  // Negated so that a NaN product also gives 0. Sides 3, 4 and 5 give s = 6, product 36 and area
  // 6.
  if (!(product > 0)) return 0;
  return static_cast<float>(std::sqrt(static_cast<double>(product)));
}

bool insideTriangle(float ax, float ay, float bx, float by, float cx, float cy, float px, float py) {
  const float abp = heronsArea(ax, ay, bx, by, px, py);
  const float bcp = heronsArea(bx, by, cx, cy, px, py);
  const float cap = heronsArea(cx, cy, ax, ay, px, py);
  const float whole = heronsArea(ax, ay, bx, by, cx, cy);
  return std::fabs(abp + bcp + cap - whole) <= kAreaTolerance * whole;
}

bool insideBase(engine::Vec2 centre, float radius, engine::Vec2 touch) {
  const double dx = static_cast<double>(centre.x) - touch.x;
  const double dy = static_cast<double>(centre.y) - touch.y;
  return dx * dx + dy * dy < static_cast<double>(radius) * radius;
}

// With radius 48 around (0, 0), w is 16 and the squares have side 32: (0, 40) lies in the N
// square, (20, 20) misses the side rows and gives NE, and (0, 60) gives none. Corners have no
// outer limit, so (100, 100) is NE too.
std::optional<Zone> chooseZone(engine::Vec2 centre, float radius, engine::Vec2 touch) {
  const float w = 2 * radius / 6;
  const float squareSide = 2 * radius / 3;
  for (const SideRow& row : kSideRows) {
    const engine::Vec2 b = centre + row.b * w;
    const engine::Vec2 c = centre + row.c * w;
    if (insideTriangle(centre.x, centre.y, b.x, b.y, c.x, c.y, touch.x, touch.y) ||
        inSquare(centre + row.squareCorner * w, squareSide, touch)) {
      return row.zone;
    }
  }
  const float cx = centre.x, cy = centre.y, tx = touch.x, ty = touch.y;
  if (tx > cx + w && ty > cy + w) return Zone::NE;
  if (tx < cx - w) {
    if (ty > cy + w) return Zone::NW;
    if (ty < cy - w) return Zone::SW;
  } else if (tx > cx + w && ty < cy - w) {
    return Zone::SE;
  }
  return std::nullopt;
}

}  // namespace joystick
