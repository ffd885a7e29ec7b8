#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}
class VynImage;

// How the treatment scenes move a tool's pictures between the panel, the finger and the page.
// Positions are reference units of the 768 × 1024 page; durations are seconds.
namespace panel_motion {

void placeAt(engine::Node* node, engine::Vec2 ref);
// The button eases into its slot of the panel.
void slideIn(VynImage* button, engine::Vec2 slot, float time, float easeRate);
// Each fade replaces the one before, so a quick pick after a release still ends fully shown
// (an unfinished older fade would otherwise leave the caption at its opacity).
void showCaption(VynImage* caption, float fade);
void hideCaption(VynImage* caption, float fade);

}  // namespace panel_motion
