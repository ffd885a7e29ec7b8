#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "phases/Fase2Layout.h"

class VynImage;

namespace fase2 {

// The close-up tooth and the two overlays over it, the blood and the old filling, shown as
// vertical strips that shrink towards the bottom. The blood remover's steps lower both with the
// blood level; the finished filling later shows whole again.
class Tooth {
 public:
  // The tooth, then (after whatever the scene lays between) the overlays, whole.
  void createTooth(engine::Node* layer);
  void createOverlays(engine::Node* layer);

  // One step of the blood removal: both overlays show the blood level, which then drops. False
  // once the level has run out: the removal is over.
  bool drainStep();
  void showFillingWhole();

  VynImage* dentbg = nullptr;
  engine::ProgressTimer* bloodoverlay = nullptr;
  engine::ProgressTimer* creamoverlay = nullptr;
  float bloodlevel = kFullOverlay;
};

}  // namespace fase2
