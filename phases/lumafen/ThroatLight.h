#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class DarkOverlay;
class VynImage;

namespace lumafen {

// The circle of light in the dark throat and the on-screen joystick that steers it. The dark
// overlay's hole always moves with the light. While the knob is held in the joystick's base the
// light moves every frame in the direction of the knob's zone, and stops at the window's edge.
class ThroatLight {
 public:
  // The overlay and the light at their start; the joystick, later, over everything else.
  void createLight(engine::Node* layer);
  void createJoystick(engine::Node* layer);

  // A touch beginning on the knob takes it (with its looping sound).
  void touchBegan(engine::Vec2 point);
  // The held knob follows a touch inside the base and sets the light's direction.
  void touchMoved(engine::Vec2 point);
  // The knob goes back to the centre and the light stops.
  void touchEnded();
  // One frame of the light's movement.
  void fly();

  bool lights(const VynImage* defect) const;

  DarkOverlay* darkoverlay = nullptr;
  VynImage* lightcircle = nullptr;
  VynImage* joystickbase = nullptr;
  VynImage* joystickknob = nullptr;
  engine::Vec2 joystickcentre;
  float joystickradius = 0;
  engine::Vec2 lightvelocity;
  bool joystickactive = false;
};

}  // namespace lumafen
