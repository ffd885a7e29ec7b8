#pragma once

#include <string>

#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}
class VynButton;
class VynButtonImage;
class VynImage;

// A small modal dialog drawn with the game's pictures: a darkened background, a body with a
// title and a message, and two picture buttons with captions. Tapping a button calls the
// owner's handler for it (with the owner as the argument) and then removes the dialog.
// The dialog only swallows taps that land on its background picture; the owner switches its
// own controls off while it is shown.
class AlertView : public engine::Layer {
 public:
  // Not attached: the caller adds it. Null when it cannot be built.
  template <class T>
  static AlertView* create(const std::string& title, const std::string& message, const std::string& button1Text,
                           const std::string& button2Text, T* target, void (T::*button1Handler)(engine::Ref*),
                           void (T::*button2Handler)(engine::Ref*)) {
    return create(title, message, button1Text, button2Text, static_cast<engine::Ref*>(target),
                  engine::menuSelector(button1Handler), engine::menuSelector(button2Handler));
  }
  static AlertView* create(const std::string& title, const std::string& message, const std::string& button1Text,
                           const std::string& button2Text, engine::Ref* target, engine::MenuSelector button1Handler,
                           engine::MenuSelector button2Handler);
  using engine::Layer::init;
  bool init(const std::string& title, const std::string& message, const std::string& button1Text,
            const std::string& button2Text, engine::Ref* target, engine::MenuSelector button1Handler,
            engine::MenuSelector button2Handler);

  void button1Callback(engine::Ref* sender);
  void button2Callback(engine::Ref* sender);
  // Removes the dialog from its owner and stops its actions.
  void cleanUpCallback();
  // The background picture's tap: it only keeps the tap from reaching what lies underneath.
  void blank(engine::Ref* sender);

  VynButton* backgroundmenu = nullptr;
  VynButtonImage* backgrounditem = nullptr;
  VynImage* body = nullptr;
  VynButton* buttonmenu = nullptr;
  VynButtonImage* button1 = nullptr;
  VynButtonImage* button2 = nullptr;
  engine::Label* titlelabel = nullptr;
  engine::Label* messagelabel = nullptr;
  engine::Label* button1caption = nullptr;
  engine::Label* button2caption = nullptr;

 private:
  void buildBackground();
  bool buildBody(const std::string& title, const std::string& message);
  bool buildButtons(const std::string& button1Text, const std::string& button2Text);
  void startEntryAnimations();
  void answer(engine::MenuSelector handler);

  engine::Ref* target_ = nullptr;
  engine::MenuSelector button1Handler_ = nullptr;
  engine::MenuSelector button2Handler_ = nullptr;
};
