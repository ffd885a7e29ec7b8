#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/gles/HeadlessGlContext.h"

namespace engine::testing_support {

// The test process's GL context on Mesa's software rasteriser, made once and current on the
// main thread. Fails the calling test (with EGL's reason) when there is none.
inline HeadlessGlContext* glesContext() {
  static std::unique_ptr<HeadlessGlContext> context;
  static std::string why;
  if (!context && why.empty()) context = HeadlessGlContext::create(why);
  if (!context) ADD_FAILURE() << "no headless OpenGL ES 2 context: " << why;
  if (context) context->makeCurrent();
  return context.get();
}

// How two pictures of the same size differ: the share of pixels with some channel off by more
// than the tolerance, and the largest difference seen.
struct PictureDifference {
  double shareBeyondTolerance = 1;
  int largest = 255;
};

inline PictureDifference compare(const Image& a, const Image& b, int tolerance) {
  PictureDifference d;
  if (a.width != b.width || a.height != b.height || a.empty()) return d;
  long beyond = 0;
  d.largest = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])));
    d.largest = std::max(d.largest, worst);
    beyond += worst > tolerance;
  }
  d.shareBeyondTolerance = static_cast<double>(beyond) / (static_cast<double>(a.pixels.size()) / 4);
  return d;
}

}  // namespace engine::testing_support
