#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class VynImage;

// Pictures the treatment scenes lay on their layer.
namespace scene_pictures {

// A picture at a reference position, at scale s, with its z-order.
VynImage* add(engine::Node* layer, const char* picture, engine::Vec2 ref, int z);
// Moves a node to a reference position.
void placeAt(engine::Node* node, engine::Vec2 ref);
// A square of the reference page that a tool must reach: its corner in reference units, its
// side in window points.
struct TargetSquare {
  engine::Vec2 corner;
  float side;
};
// Whether the node's bounding box touches the square.
bool reaches(const engine::Node* node, const TargetSquare& target);
// The clinic background stretched over the page, and the tool panel over it.
void addClinicAndPanel(engine::Node* layer);

}  // namespace scene_pictures
