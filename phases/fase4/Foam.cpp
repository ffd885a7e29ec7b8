#include "phases/fase4/Foam.h"

#include <algorithm>
#include <iterator>

#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "phases/ScenePictures.h"

namespace fase4 {

namespace {

// Uniform random numbers from the engine's source: in [0, 1] for sizes and times, in [0, 1) for
// places.
float unitClosed() { return static_cast<float>(engine::random() / 4294967295.0); }
float unitOpen() { return static_cast<float>(engine::random() / 4294967296.0); }

}  // namespace

void Foam::create() {
  int index = 0;
  for (const BubbleGroup& group : kBubbleGroups) {
    for (int k = 0; k < group.count; ++k) {
      const float along = group.base + group.step * static_cast<float>(k);
      const float across = group.low + (group.high - group.low) * unitOpen();
      const Vec2 at = group.rowAlongX ? Vec2(along, across) : Vec2(across, along);
      const float size = kBubbleSize + kBubbleSizeSpread * unitClosed();
      const int z = group.randomZ ? 12 + static_cast<int>(engine::random() % 3) : kBubbleZ;
      VynImage* bubble = scene_pictures::add(&scene_, "soap_bubble.png", at, z);
      bubble->applyScale(layout::refScale(size));
      bubble->applyAlpha(0);
      scene_.addFollower(bubble, at);
      bubbles[index++] = bubble;
    }
  }
  for (float& counter : foam) counter = 0;
}

bool Foam::soap(const engine::Rect& head) {
  bool covered = false;
  for (int i = 0; i < kBubbleCount; ++i) {
    if (!head.intersectsRect(bubbles[i]->boundingBox())) continue;
    covered = true;
    if (foam[i] < kFoamFull) {
      foam[i] += kFoamPerPass;
      bubbles[i]->applyAlpha(foam[i]);
    }
  }
  return covered;
}

int Foam::fullBubbles() const {
  return static_cast<int>(std::count_if(std::begin(foam), std::end(foam), [](float f) { return f >= kFoamFull; }));
}

// Each clean bubble logs how many are left to wash.
int Foam::wash(const engine::Rect& stream) {
  for (int i = 0; i < kBubbleCount; ++i) {
    if (foam[i] > kFoamClean && bubbles[i]->boundingBox().intersectsRect(stream)) {
      foam[i] -= kWashPerPass;
      bubbles[i]->applyAlpha(foam[i]);
    }
  }
  int clean = 0;
  for (float counter : foam) {
    if (counter > kFoamClean) continue;
    ++clean;
    engine::log("%d", kBubbleCount - 1 - clean);
  }
  return clean;
}

void Foam::clear() {
  for (VynImage* bubble : bubbles) bubble->applyAlpha(0);
}

void Foam::swell() {
  for (VynImage* bubble : bubbles) {
    const float lowTime = kSwellLowTime + kSwellLowTimeSpread * unitClosed();
    const float low = kSwellLow + kSwellLowSpread * unitClosed();
    const float highTime = kSwellHighTime + kSwellHighTimeSpread * unitClosed();
    const float high = kSwellHigh + kSwellHighSpread * unitClosed();
    bubble->runAction(VynRepeatForever::applyRepeatForever(
        VynSequence::applySequence(VynScaleTo::applyScale(lowTime, layout::refScale(low)),
                                   VynScaleTo::applyScale(highTime, layout::refScale(high)), nullptr)));
  }
}

}  // namespace fase4
