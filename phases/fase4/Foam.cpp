/*
 * Builds the soap bubbles group by group at random places, invisible and registered as followers
 * of the face, and later gives each an endless pulse with its own random sizes and times. Creation
 * has to run before the pulse, which uses every pointer in the array.
 */
#include "phases/fase4/Foam.h"

#include "common/Layout.h"
#include "engine/base/Random.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "phases/ScenePictures.h"

namespace fase4 {

void Foam::functioncreatebubbles() {
  // One index runs through all groups, so their counts must not add up to more than kBubbleCount.
  int index = 0;
  for (const BubbleGroup& group : kBubbleGroups) {
    for (int k = 0; k < group.count; ++k) {
      const float along = group.base + group.step * static_cast<float>(k);
      const float across = group.low + (group.high - group.low) * unitOpen();
      const Vec2 at = group.rowAlongX ? Vec2(along, across) : Vec2(across, along);
      const float size = kBubbleSize + kBubbleSizeSpread * unitClosed();
      // A random layer is 12, 13 or 14: a draw of 7 leaves 1 and gives 13.
      const int z = group.randomZ ? 12 + static_cast<int>(engine::random() % 3) : 13;
      VynImage* bubble = scene_pictures::add(&scene_, "soap_bubble.png", at, z);
      bubble->applyScale(layout::refScale(size));
      bubble->applyAlpha(0);
      scene_.addFollower(bubble, at);
      bubbles[index++] = bubble;
    }
  }
}

void Foam::clearFoam() {
  for (float& counter : foam) counter = 0;
}

void Foam::swellbubbles() {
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
