/*
 * Ties a node's touch and key input to its time on stage. The enabled flags, mode and priority are
 * settings that outlast a stay: onEnter() registers with the Director's dispatchers according to
 * them, and onExit() takes the layer off again. Setters called while the layer runs update the
 * registration at once. The coloured variant adds a filled rectangle of the node's size.
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::shared().winSize());
  return true;
}

Layer::~Layer() {
  // A layer may be destroyed after the Director; asking only for a living one avoids using it once
  // it is gone.
  if (Director* director = Director::sharedIfAlive()) {
    director->touchDispatcher().removeDelegate(this);
    director->keypadDispatcher().removeDelegate(this);
  }
}

void Layer::registerWithTouchDispatcher() {
  TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
  if (touchMode_ == TouchMode::OneByOne) {
    dispatcher.addTargetedDelegate(this, touchPriority_, true);
  } else {
    dispatcher.addStandardDelegate(this, touchPriority_);
  }
}

void Layer::unregisterTouches() { Director::shared().touchDispatcher().removeDelegate(this); }

void Layer::setTouchEnabled(bool enabled) {
  if (touchEnabled_ == enabled) return;
  touchEnabled_ = enabled;
  // Off stage only the flag changes; onEnter() acts on it later.
  if (!isRunning()) return;
  if (enabled) {
    registerWithTouchDispatcher();
  } else {
    unregisterTouches();
  }
}

void Layer::setTouchMode(TouchMode mode) {
  if (touchMode_ == mode) return;
  touchMode_ = mode;
  // The dispatcher was given the old mode at registration, so the layer is taken off and added
  // again. The new value is stored first because registering reads it.
  if (touchEnabled_ && isRunning()) {
    unregisterTouches();
    registerWithTouchDispatcher();
  }
}

void Layer::setTouchPriority(int priority) {
  if (touchPriority_ == priority) return;
  touchPriority_ = priority;
  if (touchEnabled_ && isRunning()) {
    unregisterTouches();
    registerWithTouchDispatcher();
  }
}

void Layer::setKeypadEnabled(bool enabled) {
  if (keypadEnabled_ == enabled) return;
  keypadEnabled_ = enabled;
  if (!isRunning()) return;
  if (enabled) {
    Director::shared().keypadDispatcher().addDelegate(this);
  } else {
    Director::shared().keypadDispatcher().removeDelegate(this);
  }
}

void Layer::onEnter() {
  // This calls the virtual method, so a subclass with its own priority or mode is registered its
  // own way here too.
  if (touchEnabled_) registerWithTouchDispatcher();
  if (keypadEnabled_) Director::shared().keypadDispatcher().addDelegate(this);
  Node::onEnter();
}

void Layer::onExit() {
  if (touchEnabled_) unregisterTouches();
  if (keypadEnabled_) Director::shared().keypadDispatcher().removeDelegate(this);
  Node::onExit();
}

LayerColor* LayerColor::create(const Color4B& color) {
  const Size win = Director::shared().winSize();
  return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return createWith<LayerColor>(&LayerColor::initWithColor, color, width, height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  setColor(Color3B{color.r, color.g, color.b});
  setOpacity(color.a);
  // Replaces the window size that Layer::init() has just set.
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  // A clear layer with the ordinary blend leaves every pixel as it was: skip the work.
  if (opacity() == 0 && blend_ == BlendFunc::premultiplied()) return;
  renderer.drawRect(contentSize(), nodeToWorld, displayColor(), blend_);
}

}  // namespace engine
