#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
class HttpClient;
class HttpResponse;
class Label;
}  // namespace engine
class VynImage;
class VynButton;
class VynButtonImage;

// The title screen: the falling title, a character rocking in its box, the pulsing Play button
// and the medical box that opens to show the sound switch. The back key asks the Java activity
// to open its web view instead of leaving. When it starts it asks the cross-promotion service
// for a game to advertise; the first answer of the process may put an offer on top of it.
class HomeScreen : public engine::Layer {
 public:
  static engine::Scene* scene();
  static HomeScreen* create();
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

  // The cross-promotion offer.
  // Sends the request (when a service address is set) and creates the two hidden labels.
  void functionpromorequest();
  // Handles the first answer of the process; every later one is ignored.
  void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
  void openAlert();
  // Leaving for good drops a request still out: its answer could no longer be shown, and the
  // pending request would otherwise keep this whole scene alive until it times out.
  void cleanup() override;
  // The offer's "OK": opens the advertised game's store page.
  void Home_NO(engine::Ref* sender);
  // The offer's "Cancel".
  void Home_YES(engine::Ref* sender);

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
  // Hidden: they hold the advertised game's name and package.
  engine::Label* gamenamelabel = nullptr;
  engine::Label* packagenamelabel = nullptr;
  std::string gamename;
  // True while the offer is on screen.
  bool alertshown = false;

 private:
  void showSoundPicture(const char* file);
  void storeTouchPoint(const engine::TouchSet& touches);
};
