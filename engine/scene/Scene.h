#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what is on stage: window-sized, placed by its lower-left corner.
class Scene : public Node {
 public:
  static Scene* create();
  // A new scene holding one new layer made by LayerT::create() (z-order 0); the scene comes back
  // empty when the layer cannot be made.
  template <class LayerT>
  static Scene* createWithLayer() {
    Scene* scene = create();
    if (scene) {
      if (LayerT* layer = LayerT::create()) scene->addChild(layer, 0);
    }
    return scene;
  }
  bool init() override;
  // The first child: the layer that gives the scene its name in dumps.
  Node* mainLayer() const;
};

}  // namespace engine
