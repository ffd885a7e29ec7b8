#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class HttpClient;
class HttpResponse;
class Label;
class Node;
}  // namespace engine

// The title screen's cross-promotion offer. It asks the promotion service for a game to
// advertise; the first answer of the process may put the offer on the screen, whose "OK" opens
// the advertised game's store page and whose "Cancel" just closes it.
//
// It draws on the layer it is given (two hidden labels holding the game's name and package, and
// the offer on top) and tells the screen, through the two callbacks, when the screen's own
// controls must be switched off and on again around the offer.
class TitlePromotion : public engine::Ref {
 public:
  struct Screen {
    engine::Node* layer = nullptr;
    std::function<void()> lockControls;
    std::function<void()> unlockControls;
  };

  // Autoreleased; the screen keeps its own reference.
  static TitlePromotion* create(Screen screen);
  ~TitlePromotion() override;

  // Sends the request (when a service address is set) and creates the two hidden labels.
  void functionpromorequest();
  // Handles the first answer of the process; every later one is ignored.
  void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
  // Locks the screen and shows the offer for `gamename`, once.
  void openAlert();
  // The offer's "OK": opens the advertised game's store page.
  void Home_NO(engine::Ref* sender);
  // The offer's "Cancel".
  void Home_YES(engine::Ref* sender);
  // The screen goes for good: a request still out is dropped (its answer could no longer be
  // shown) and the layer is never touched again.
  void leave();

  // Hidden: they hold the advertised game's name and package.
  engine::Label* gamenamelabel = nullptr;
  engine::Label* packagenamelabel = nullptr;
  std::string gamename;
  // True while the offer is on screen.
  bool alertshown = false;

 private:
  explicit TitlePromotion(Screen screen);
  void closeOffer();

  Screen screen_;
};
