#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what is on stage: window-sized, placed by its lower-left corner.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
  // The first child: the layer that gives the scene its name in dumps.
  Node* mainLayer() const;
};

}  // namespace engine
