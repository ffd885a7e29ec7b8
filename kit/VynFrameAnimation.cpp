/*
 * Builds an Animate from a list of picture names, all shown for the same delay.
 */
#include "kit/VynFrameAnimation.h"

#include "engine/actions/Animation.h"
#include "engine/base/String.h"

engine::Animate* VynFrameAnimation::applyFrame(float delay, engine::Array* names) {
  engine::Animation* animation = engine::Animation::create();
  animation->setDelayPerUnit(delay);
  if (names) {
    for (engine::Ref* object : names->objects()) {
      // Objects that are not strings are skipped and add no frame; a null array gives none at all.
      if (auto* name = dynamic_cast<engine::String*>(object)) animation->addSpriteFrameWithFile(name->text());
    }
  }
  return engine::Animate::create(animation);
}
