/*
 * Steers a circle of light and the dark overlay around it with an on-screen joystick. A touch on
 * the knob activates the joystick, moves turn the finger's place into a velocity, and moveLight
 * adds that velocity to the position at each call until the finger lifts. functioncreatelight and
 * functioncreatejoystick must run first, because the other methods use their pictures without
 * checking for null.
 */
#include "phases/lumafen/ThroatLight.h"

#include <optional>

#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/DarkOverlay.h"
#include "phases/JoystickDirection.h"
#include "phases/LumafenPhase5Layout.h"
#include "phases/ScenePictures.h"

namespace lumafen {

void ThroatLight::functioncreatelight() {
  darkoverlay = DarkOverlay::overlayAdd(&layer_, "BLACKPART.png");
  darkoverlay->setPosition(layout::refPoint(kLightStart.x, kLightStart.y));
  darkoverlay->applyScaleX(layout::refScaleX(1));
  darkoverlay->applyScaleY(layout::refScaleY(1));
  darkoverlay->applyScale(layout::refScale(kOverlayScale));
  lightcircle = scene_pictures::add(&layer_, "Round.png", kLightStart, 0);
}

void ThroatLight::functioncreatejoystick() {
  joystickbase = scene_pictures::add(&layer_, "Joystick_Direction.png", kJoystick, 0);
  layer_.reorderChild(joystickbase, kJoystickZ);
  // The radius on screen is half the picture's width times its scale: a width of 200 at scale 0.5
  // gives 50.
  joystickradius = joystickbase->contentSize().width * 0.5f * joystickbase->scaleX();
  joystickcentre = joystickbase->position();
  joystickknob = VynImage::imageAdd(&layer_, "Joystick_Move.png", joystickcentre.x, joystickcentre.y);
  joystickknob->applyScale(layout::refScale(1));
  layer_.reorderChild(joystickknob, kJoystickZ);
}

void ThroatLight::grabJoystick(Vec2 point) {
  if (!joystickknob->boundingBox().containsPoint(point)) return;
  VynSound::playEffect("Joystick.m4a", true);
  joystickactive = true;
}

void ThroatLight::steerJoystick(Vec2 point) {
  // A finger outside the base is ignored, not treated as a release: knob and velocity stay as they
  // were and the light goes on moving.
  if (!joystickactive || !joystick::insideBase(joystickcentre, joystickradius, point)) return;
  joystickknob->setPosition(point);
  const std::optional<joystick::Zone> zone = joystick::chooseZone(joystickcentre, joystickradius, point);
  // Without a zone the knob still follows the finger, but the light keeps its earlier velocity.
  if (!zone) return;
  engine::log("%s", joystick::zoneName(*zone));
  lightvelocity = joystick::zoneVelocity(*zone, kLightStepPoints);
}

void ThroatLight::releaseJoystick() {
  // This stops every playing effect, so the check keeps a lift that never held the knob from
  // cutting off other sounds.
  if (joystickactive) VynSound::stopAllEffects();
  joystickactive = false;
  joystickknob->setPosition(joystickcentre);
  lightvelocity = Vec2(0, 0);
}

void ThroatLight::moveLight() {
  if (!joystickactive || (lightvelocity.x == 0 && lightvelocity.y == 0)) return;
  const Vec2 next = lightcircle->position() + lightvelocity;
  const engine::Size window = engine::Director::shared().winSize();
  // The whole step is dropped when the new position is outside the window, so a slanting move
  // stops at an edge instead of sliding along it. The test uses the position, not the picture's
  // borders.
  if (!engine::Rect(0, 0, window.width, window.height).containsPoint(next)) return;
  lightcircle->setPosition(next);
  darkoverlay->setPosition(next);
}

}  // namespace lumafen
