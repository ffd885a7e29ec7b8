/*
 * Turns reference positions into window points for placing and sliding pictures, and fades
 * captions in and out.
 */
#include "phases/PanelMotion.h"

#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"

namespace panel_motion {

void placeAt(engine::Node* node, engine::Vec2 ref) { node->setPosition(layout::refPoint(ref.x, ref.y)); }

void slideIn(VynImage* button, engine::Vec2 slot, float time, float easeRate) {
  const engine::Vec2 to = layout::refPoint(slot.x, slot.y);
  button->runAction(VynEaseIn::applyEaseIn(VynMoveTo::applyMove(time, to.x, to.y), easeRate));
}

void showCaption(VynImage* caption, float fade) {
  caption->stopAllActions();
  // A fade-in changes opacity only, so a caption created hidden, as in PanelTool, would stay
  // unseen without this.
  caption->setVisible(true);
  caption->runAction(VynFadeIn::applyFadeIn(fade));
}

void hideCaption(VynImage* caption, float fade) {
  caption->stopAllActions();
  caption->runAction(VynFadeOut::applyFadeOut(fade));
}

}  // namespace panel_motion
