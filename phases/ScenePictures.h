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
// The clinic background stretched over the page, and the tool panel over it.
void addClinicAndPanel(engine::Node* layer);

}  // namespace scene_pictures
