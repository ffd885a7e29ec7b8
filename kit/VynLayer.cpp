/*
 * Makes colour layers through one helper, makeLayer, which creates the layer and attaches it at
 * z-order 0 unless the parent is null. The overloads differ only in the colour and size they
 * supply; without a size, the director's window size is used.
 */
#include "kit/VynLayer.h"

#include "engine/director/Director.h"

namespace {

VynLayer* makeLayer(engine::Node* parent, const engine::Color4B& color, engine::Size size) {
  VynLayer* layer = engine::createWith<VynLayer>(&VynLayer::initWithColor, color, size.width, size.height);
  if (layer && parent) parent->addChild(layer, 0);
  return layer;
}

}  // namespace

VynLayer* VynLayer::layerAdd(engine::Node* parent) {
  return makeLayer(parent, engine::Color4B{0, 0, 0, 0}, engine::Director::shared().winSize());
}

VynLayer* VynLayer::layerAdd(engine::Node* parent, int r, int g, int b, int a) {
  return layerAdd(parent, r, g, b, a, engine::Director::shared().winSize().width,
                  engine::Director::shared().winSize().height);
}

VynLayer* VynLayer::layerAdd(engine::Node* parent, int r, int g, int b, int a, float width, float height) {
  // Colour parts wrap rather than clamp: 255 stays 255, but 256 gives 0 and -1 gives 255.
  return makeLayer(parent, engine::Color4B{lowByte(r), lowByte(g), lowByte(b), lowByte(a)},
                   engine::Size(width, height));
}
