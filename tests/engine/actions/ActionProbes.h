#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/support/CaseName.h"

namespace engine::testing {

// Reads one property of a node as numbers, so that tables of cases can compare any property.
using Probe = std::function<std::vector<float>(const Node&)>;

inline std::vector<float> positionOf(const Node& n) { return {n.position().x, n.position().y}; }
inline std::vector<float> rotationOf(const Node& n) { return {n.rotation()}; }
inline std::vector<float> scaleOf(const Node& n) { return {n.scaleX(), n.scaleY()}; }
inline std::vector<float> opacityOf(const Node& n) { return {static_cast<float>(n.opacity())}; }
inline std::vector<float> colorOf(const Node& n) {
  return {static_cast<float>(n.color().r), static_cast<float>(n.color().g), static_cast<float>(n.color().b)};
}
inline std::vector<float> visibilityOf(const Node& n) { return {n.isVisible() ? 1.0f : 0.0f}; }

}  // namespace engine::testing
