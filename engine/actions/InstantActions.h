#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Puts the node at a position, instantly.
class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  void update(float t) override;

 private:
  explicit Place(const Vec2& position) : position_(position) {}
  Vec2 position_;
};

// Makes the node visible, instantly.
class Show : public ActionInstant {
 public:
  static Show* create();
  void update(float t) override;

 private:
  Show() = default;
};

// Makes the node invisible, instantly.
class Hide : public ActionInstant {
 public:
  static Hide* create();
  void update(float t) override;

 private:
  Hide() = default;
};

// Flips the node's visibility, instantly.
class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  void update(float t) override;

 private:
  ToggleVisibility() = default;
};

}  // namespace engine
