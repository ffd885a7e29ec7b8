#pragma once

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace engine {

// A window-sized node that can take touches and the back key. With touches enabled it registers
// as a standard (all-at-once) delegate with priority 0 while it is on stage; in one-by-one mode
// it registers as a targeted delegate instead.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
 public:
  enum class TouchMode { AllAtOnce, OneByOne };

  static Layer* create();
  bool init() override;
  ~Layer() override;

  bool isTouchEnabled() const { return touchEnabled_; }
  virtual void setTouchEnabled(bool enabled);
  void setTouchMode(TouchMode mode);
  void setTouchPriority(int priority);
  int touchPriority() const { return touchPriority_; }
  bool isKeypadEnabled() const { return keypadEnabled_; }
  virtual void setKeypadEnabled(bool enabled);

  void onEnter() override;
  void onExit() override;

 protected:
  // Registers this layer with the touch dispatcher; override for another priority or mode.
  virtual void registerWithTouchDispatcher();

 private:
  void unregisterTouches();

  bool touchEnabled_ = false;
  bool keypadEnabled_ = false;
  TouchMode touchMode_ = TouchMode::AllAtOnce;
  int touchPriority_ = 0;
};

// A layer filled with one colour.
class LayerColor : public Layer {
 public:
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool initWithColor(const Color4B& color, float width, float height);

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
  const BlendFunc& blendFunc() const { return blend_; }
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

 private:
  BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
