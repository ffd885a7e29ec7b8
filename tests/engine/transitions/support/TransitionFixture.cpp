/*
 * Gives transition tests two probe scenes, a controlled clock and a way to ask what a frame
 * showed. A test starts a transition, moves on to a progress, draws, and then queries the
 * renderer's record. Scenes are recognised by their marker colour, either drawn straight to the
 * window or into a snapshot that the window then shows. The frame counter links progress to ticks,
 * so the clock has to be moved through the fixture.
 */
#include "engine/transitions/support/TransitionFixture.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"

namespace transition_test {

using engine::Director;

bool sameColor(Color4B a, Color4B b) { return a == b; }

void TransitionFixture::SetUp() { restart(1234); }

void TransitionFixture::restart(uint32_t seed) {
  // The old scenes are let go before the new ones are made: the director drops its own, then
  // draining the pool releases what was waiting there. Seeding comes before the test's transition
  // can ask for random numbers.
  Director::shared().reset();
  engine::AutoreleasePool::shared().drain();
  engine::seedRandom(seed);
  outEvents_ = std::make_shared<SceneEvents>();
  inEvents_ = std::make_shared<SceneEvents>();
  out_ = ProbeScene::create(outEvents_, kOutColor);
  in_ = ProbeScene::create(inEvents_, kInColor);
  Director::shared().runWithScene(out_);
}

void TransitionFixture::TearDown() {
  Director::shared().reset();
  engine::AutoreleasePool::shared().drain();
  // The random source is shared by the whole process, so a fixed seed would carry over into later
  // tests.
  engine::unseedRandom();
}

engine::TransitionScene* TransitionFixture::begin(engine::TransitionScene* transition) {
  // Null is passed through, which lets a test assert on the result of a factory call.
  if (!transition) return nullptr;
  duration_ = transition->duration();
  Director::shared().replaceScene(transition);
  frames_ = 0;
  // This tick puts the transition in charge and is its frame for progress 0, so frames_ is 1 when
  // begin returns.
  tick(1);
  return transition;
}

engine::TransitionScene* TransitionFixture::begin(engine::TransitionKind kind, float duration) {
  return begin(engine::createTransition(kind, duration, in_));
}

void TransitionFixture::advanceTo(float progress) {
  // The first frame shows progress 0; each later one adds a frame's worth.
  const int target = static_cast<int>(std::lround(progress * duration_ / kFrame)) + 1;
  if (target < frames_) ADD_FAILURE() << "time does not run backwards: asked for progress " << progress;
  tick(target - frames_);
}

void TransitionFixture::tick(int frames) {
  for (int i = 0; i < frames; ++i) {
    Director::shared().tick(kFrame);
    ++frames_;
  }
}

void TransitionFixture::drawFrame() {
  // The record holds one frame at a time, so pointers from the queries below are good until the
  // next drawFrame.
  renderer_.forget();
  Director::shared().drawScene(renderer_);
}

// Works in two passes: first it collects the off-window buffers the marker was drawn into, then it
// picks the window draws whose texture has one of those buffers. The result keeps drawing order.
std::vector<const RecordedDraw*> TransitionFixture::picturesOf(Color4B marker) const {
  std::vector<BufferId> buffers;
  for (const RecordedDraw& draw : renderer_.draws) {
    if (!draw.texture && !draw.vertices.empty() && sameColor(draw.vertices[0].color, marker) &&
        draw.target != renderer_.windowBuffer()) {
      buffers.push_back(draw.target);
    }
  }
  std::vector<const RecordedDraw*> pictures;
  for (const RecordedDraw& draw : renderer_.draws) {
    if (!draw.texture || draw.target != renderer_.windowBuffer()) continue;
    for (BufferId buffer : buffers) {
      if (draw.textureBuffer == buffer) pictures.push_back(&draw);
    }
  }
  return pictures;
}

const RecordedDraw* TransitionFixture::directDrawOf(Color4B marker) const {
  for (const RecordedDraw& draw : renderer_.draws) {
    if (!draw.texture && !draw.vertices.empty() && sameColor(draw.vertices[0].color, marker) &&
        draw.target == renderer_.windowBuffer()) {
      return &draw;
    }
  }
  return nullptr;
}

bool TransitionFixture::shows(Color4B marker) const {
  // A direct draw settles the answer by itself. The marker covers 50 square points at full size,
  // so a limit of 1 rules out one squeezed to nearly nothing.
  if (const RecordedDraw* direct = directDrawOf(marker)) return direct->area() > 1;
  for (const RecordedDraw* picture : picturesOf(marker)) {
    bool opaqueEnough = false;
    // One vertex with some alpha is enough, since a picture may fade across its surface.
    for (const Vertex& v : picture->vertices) opaqueEnough = opaqueEnough || v.color.a > 0;
    if (opaqueEnough && picture->area() > 1) return true;
  }
  return false;
}

std::vector<const RecordedDraw*> TransitionFixture::untexturedOverlays() const {
  std::vector<const RecordedDraw*> overlays;
  for (const RecordedDraw& draw : renderer_.draws) {
    if (draw.texture || draw.target != renderer_.windowBuffer() || draw.vertices.empty()) continue;
    // Markers are untextured too and are told apart by colour alone, so an overlay in either
    // marker colour would be left out.
    if (sameColor(draw.vertices[0].color, kOutColor) || sameColor(draw.vertices[0].color, kInColor)) continue;
    overlays.push_back(&draw);
  }
  return overlays;
}

}  // namespace transition_test
