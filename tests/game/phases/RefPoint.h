#pragma once

#include "common/Layout.h"
#include "engine/base/Geometry.h"

// Window points of a reference position.
inline engine::Vec2 pt(engine::Vec2 reference) { return layout::refPoint(reference.x, reference.y); }
inline engine::Vec2 pt(float x, float y) { return layout::refPoint(x, y); }
