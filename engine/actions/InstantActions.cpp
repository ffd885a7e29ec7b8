/*
 * Changes a node's position or visibility in one update(), whatever the progress value. Without a
 * target nothing happens.
 */
#include "engine/actions/InstantActions.h"

#include "engine/actions/ActionSupport.h"
#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) { return autoreleased(new Place(position)); }

void Place::update(float) {
  if (target_) target_->setPosition(position_);
}

Show* Show::create() { return autoreleased(new Show()); }

void Show::update(float) {
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return autoreleased(new Hide()); }

void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }

void ToggleVisibility::update(float) {
  // Reads the current state, so a second update() undoes the first; the other actions here can
  // repeat with the same result.
  if (target_) target_->setVisible(!target_->isVisible());
}

}  // namespace engine
