#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Runs the node's colour to a value, from its colour when the action starts.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, unsigned char red, unsigned char green, unsigned char blue);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  explicit TintTo(Color3B color) : end_(color) {}
  Color3B start_;
  Color3B end_;
};

// Shifts the node's colour by signed amounts per channel, from its colour when the action
// starts; channels stop at 0 and 255.
class TintBy : public ActionInterval {
 public:
  static TintBy* create(float duration, short deltaRed, short deltaGreen, short deltaBlue);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  TintBy(short red, short green, short blue) : deltaRed_(red), deltaGreen_(green), deltaBlue_(blue) {}
  short deltaRed_;
  short deltaGreen_;
  short deltaBlue_;
  Color3B start_;
};

}  // namespace engine
