#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}
class DarkOverlay;
class VynImage;

namespace lumafen {

// The light in the dark throat and the on-screen joystick that steers it: a circle of light with
// the black overlay's hole around it, which move together, and the joystick's base and knob.
// While the knob is held, the light goes on moving every frame the way the knob points.
class ThroatLight {
 public:
  explicit ThroatLight(engine::Node& layer) : layer_(layer) {}
  ThroatLight(const ThroatLight&) = delete;
  ThroatLight& operator=(const ThroatLight&) = delete;

  void functioncreatelight();
  void functioncreatejoystick();

  // A touch that begins on the knob takes the joystick, with its looping sound.
  void grabJoystick(engine::Vec2 point);
  // A held knob follows a finger inside the base and sets the light's direction.
  void steerJoystick(engine::Vec2 point);
  // The finger lifts: the knob springs back and the light stops.
  void releaseJoystick();
  // One frame's step of the light; it stays inside the window.
  void moveLight();

  engine::Vec2 joystickcentre;
  float joystickradius = 0;
  engine::Vec2 lightvelocity;
  bool joystickactive = false;
  DarkOverlay* darkoverlay = nullptr;
  VynImage* lightcircle = nullptr;
  VynImage* joystickbase = nullptr;
  VynImage* joystickknob = nullptr;

 private:
  engine::Node& layer_;
};

}  // namespace lumafen
