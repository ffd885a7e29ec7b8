/*
 * Turns reference page coordinates and scales into window ones, asking the director for the window
 * size on each call.
 */
#include "common/Layout.h"

#include "engine/director/Director.h"

namespace layout {
namespace {
engine::Size window() { return engine::Director::shared().winSize(); }
}  // namespace

float refX(float x) { return window().width / kPageWidth * x; }
float refY(float y) { return window().height / kPageHeight * y; }
engine::Vec2 refPoint(float x, float y) { return engine::Vec2(refX(x), refY(y)); }
float refScale(float s) { return (window().width / kPageWidth + window().height / kPageHeight) * 0.5f * s; }
float refScaleX(float a) { return window().width / kPageWidth * a; }
float refScaleY(float b) { return window().height / kPageHeight * b; }

}  // namespace layout
