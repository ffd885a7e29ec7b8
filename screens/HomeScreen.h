#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "screens/TitlePromotion.h"

class VynImage;
class VynButton;
class VynButtonImage;

// The title screen: the falling title, a character rocking in its box, the pulsing Play button
// and the medical box that opens to show the sound switch. The back key asks the Java activity
// to open its web view instead of leaving. When it starts, its TitlePromotion asks for a game to
// advertise and may put an offer on top of it; the title's controls are off while it is up.
class HomeScreen : public engine::Layer {
 public:
  static engine::Scene* scene();
  static HomeScreen* create();
  ~HomeScreen() override;
  bool init() override;

  // Button callbacks.
  void functionplay(engine::Ref* sender);
  void functionsound(engine::Ref* sender);
  // Timer callbacks.
  void functionenabletouch(float dt);
  void functionsettingclose(float dt);
  // Animation steps.
  void functioncreatebackground();
  void functiontitlebounce();
  void functionplaybtneffect();
  void functioncharrotate();
  void checksound();
  void functionsettingopen();
  // Everything tappable off, or on again (used while an alert is on top).
  void touchOffMethod();
  void touchOnMethod();

  // The cross-promotion offer shown over the title.
  TitlePromotion* promotion() const { return promotion_.get(); }
  // Leaving for good drops the promotion's request still out: its answer could no longer be shown.
  void cleanup() override;

  void touchesBegan(const engine::TouchSet& touches) override;
  void touchesMoved(const engine::TouchSet& touches) override;
  void touchesEnded(const engine::TouchSet& touches) override;
  void keyBackClicked() override;

  VynImage* background = nullptr;
  VynImage* boxdown = nullptr;
  VynImage* boxup = nullptr;
  VynImage* character = nullptr;
  VynImage* charactershadow = nullptr;
  VynImage* title = nullptr;
  VynImage* settingtrigger = nullptr;
  VynImage* settinglid = nullptr;
  VynButtonImage* playitem = nullptr;
  VynButton* playbtn = nullptr;
  VynButtonImage* sounditem = nullptr;
  VynButton* soundbtn = nullptr;
  engine::Vec2 touchpoint;
  bool settingopen = false;

 private:
  void showSoundPicture(const char* file);
  void storeTouchPoint(const engine::TouchSet& touches);

  engine::RefPtr<TitlePromotion> promotion_;
};
