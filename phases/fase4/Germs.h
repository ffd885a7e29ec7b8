#pragma once

#include <functional>

#include "phases/Fase4Layout.h"
#include "phases/fase4/Fase4Steps.h"

class VynImage;

namespace fase4 {

// Fase4's first step: five pulsing germs in the mouth, each tapped away with a blast. germcount
// counts the germs tapped; it is 6 once the step is closed. Done when the last one goes.
class Germs {
 public:
  explicit Germs(Scene& scene) : scene_(scene) {}
  Germs(const Germs&) = delete;
  Germs& operator=(const Germs&) = delete;

  // The germs on the layer, pulsing, leaning with the face.
  void createGerms();
  // Every germ under the scene's touch point goes; the last one closes the step.
  void tapgerms();
  void whenDone(std::function<void()> next) { done_ = std::move(next); }

  int germcount = 0;
  VynImage* germs[kGermCount] = {};
  VynImage* germscaption = nullptr;

 private:
  void killgerm(int index);

  Scene& scene_;
  std::function<void()> done_;
};

}  // namespace fase4
