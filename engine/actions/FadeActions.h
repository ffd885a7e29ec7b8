#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs the node's opacity from 0 up to 255, whatever it was before.
class FadeIn : public ActionInterval {
 public:
  static FadeIn* create(float duration);
  void update(float t) override;

 private:
  FadeIn() = default;
};

// Runs the node's opacity from 255 down to 0, whatever it was before.
class FadeOut : public ActionInterval {
 public:
  static FadeOut* create(float duration);
  void update(float t) override;

 private:
  FadeOut() = default;
};

// Runs the node's opacity to a value, from its opacity when the action starts.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, unsigned char opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  explicit FadeTo(unsigned char opacity) : end_(opacity) {}
  float start_ = 255;
  float end_;
};

}  // namespace engine
