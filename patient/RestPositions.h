#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "patient/FaceSceneLayout.h"

// Where the parts that lean toward the finger come to rest, in reference units: one place per
// rig part, and any further nodes a scene adds to the follow.
struct RestPositions {
  struct Extra {
    engine::RefPtr<engine::Node> node;
    engine::Vec2 rest;
  };

  std::vector<engine::Vec2> parts = std::vector<engine::Vec2>(kRigPartCount);
  std::vector<Extra> extra;

  engine::Vec2& operator[](RigPart part) { return parts[static_cast<size_t>(part)]; }
  const engine::Vec2& operator[](RigPart part) const { return parts[static_cast<size_t>(part)]; }
};
