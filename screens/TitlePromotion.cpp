/*
 * Asks the promotion service for a game and turns a usable reply into an offer on top of the title
 * screen. The reply's name goes into gamename and its package into a hidden label, which Home_NO
 * reads back when the offer is accepted. The controls are locked when the alert opens and unlocked
 * when either button closes it. A null screen_.layer means the screen has left, and the steps that
 * touch the screen check it first.
 */
#include "screens/TitlePromotion.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/GameGlobals.h"
#include "common/PrintableText.h"
#include "common/PromoService.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/platform/OpenUrl.h"
#include "engine/scene/Label.h"
#include "screens/AlertView.h"
#include "screens/PromoReply.h"
#include "screens/StoreLink.h"

namespace {

const char* const kRequestTag = "GET test1";
const char* const kOfferMessage = "FREE for a limited time! Try it Now?";
constexpr int kHiddenLabelZ = 10;
constexpr int kAlertZ = 100;
constexpr float kAlertScale = 0.5f;

// Null when the label cannot be created; later code checks for that before using it.
engine::Label* addHiddenLabel(engine::Node* parent, const char* text, engine::Vec2 position) {
  engine::Label* label = engine::Label::create(text, "Arial", 30);
  if (!label) return nullptr;
  label->setColor(engine::Color3B{255, 255, 255});
  label->setPosition(position);
  label->setVisible(false);
  parent->addChild(label, kHiddenLabelZ);
  return label;
}

// A debug dump of the reply, made printable and cut short so a huge reply cannot flood it.
void echoToStandardOutput(const std::string& body) {
  constexpr std::size_t kMaxEchoed = 1024;
  // The cut is made on the raw bytes, before conversion. A reply of 1500 bytes prints its first
  // 1024, followed by a note of 476 more.
  std::string text = printableText(body.substr(0, kMaxEchoed));
  if (body.size() > kMaxEchoed) text += "... (" + std::to_string(body.size() - kMaxEchoed) + " more bytes)";
  text += "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

// The result is autoreleased, so a caller that needs it beyond the current cycle must hold a
// reference, as HomeScreen does.
TitlePromotion* TitlePromotion::create(Screen screen) {
  auto* promotion = new TitlePromotion(std::move(screen));
  promotion->autorelease();
  return promotion;
}

TitlePromotion::TitlePromotion(Screen screen) : screen_(std::move(screen)) {}

TitlePromotion::~TitlePromotion() = default;

void TitlePromotion::functionpromorequest() {
  if (!screen_.layer) return;
  const std::string url = promoServiceUrl();
  // With no service address no request goes out, but the labels are still created.
  if (!url.empty()) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setType(engine::HttpRequest::Type::Get);
    request->setTag(kRequestTag);
    // Registering this object as the target is what lets leave() cancel the request by passing the
    // same pointer.
    request->setResponseCallback(
        this, static_cast<engine::HttpResponseSelector>(&TitlePromotion::onHttpRequestCompleted));
    engine::HttpClient::shared().send(request);
  }
  gamenamelabel = addHiddenLabel(screen_.layer, "Game Name", engine::Vec2(600, 700));
  packagenamelabel = addHiddenLabel(screen_.layer, "Package Name", engine::Vec2(600, 500));
}

// Cancelling drops the pending answer; clearing the layer also stops later calls from running
// callbacks that point into the departed screen.
void TitlePromotion::leave() {
  engine::HttpClient::shared().cancelRequestsFor(this);
  screen_.layer = nullptr;
}

void TitlePromotion::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) {
  // alertopen must be 1 for an answer to count. It is changed before the response is examined, so
  // a failed or unusable reply uses up the turn too.
  if (alertopen != 1 || !screen_.layer) return;
  alertopen = 1000;
  engine::log("response");
  if (!response) return;
  const std::string tag = response->request() ? response->request()->tag() : std::string();
  if (!tag.empty()) engine::log("%s completed", tag.c_str());
  if (!response->succeed()) {
    engine::log("response failed");
    engine::log("error buffer: %s", response->errorBuffer().c_str());
    return;
  }
  engine::log("Http Test, dump data: ");
  const std::vector<char>& data = response->responseData();
  // Copied by range rather than as a C string, so zero bytes in the reply survive and
  // gameNameProblem can refuse a name that holds one.
  const std::string body(data.begin(), data.end());
  echoToStandardOutput(body);

  const PromoOffer offer = parsePromoReply(body);
  std::string problem = gameNameProblem(offer.name);
  // Just the length of the package is checked at this point. Its form is tested when the offer is
  // accepted, so an offer with a malformed package is still shown but opens no store page.
  if (problem.empty() && offer.package.size() > kMaxApplicationIdLength) problem = "the package name is too long";
  if (!problem.empty()) {
    engine::log("promotion: no offer shown, %s (reply of %zu bytes)", problem.c_str(), body.size());
    return;
  }
  gamename = offer.name;
  if (gamenamelabel) gamenamelabel->setString(offer.name);
  if (packagenamelabel) packagenamelabel->setString(offer.package);
  openAlert();
}

void TitlePromotion::openAlert() {
  if (!screen_.layer) return;
  screen_.lockControls();
  engine::log("on openalert methid");
  // If an offer is already up, the controls stay locked, and closing that offer unlocks them.
  if (alertshown) return;
  AlertView* alert =
      AlertView::create(gamename, kOfferMessage, "OK", "Cancel", this, &TitlePromotion::Home_NO,
                        &TitlePromotion::Home_YES);
  if (!alert) {
    engine::log("promotion: the offer could not be built");
    // Without this the title would stay locked, as there is no dialog whose buttons could unlock
    // it.
    screen_.unlockControls();
    return;
  }
  screen_.layer->addChild(alert, kAlertZ);
  alert->setScale(kAlertScale);
  alertshown = true;
}

// Despite its name, this is the handler of the "OK" button: it opens the store page. Home_YES
// belongs to "Cancel" and just closes the offer.
void TitlePromotion::Home_NO(engine::Ref*) {
  engine::log("Home_NO");
  const std::string package = packagenamelabel ? packagenamelabel->string() : std::string();
  const std::string url = storeUrlFor(package);
  if (url.empty()) {
    engine::log("promotion: \"%s\" is not an application id; no store page opened", printableText(package).c_str());
  } else {
    engine::openURL(url);
  }
  closeOffer();
}

void TitlePromotion::Home_YES(engine::Ref*) {
  engine::log("Home_YES");
  closeOffer();
}

// Leaves the dialog itself alone, since AlertView removes itself after calling the handler. The
// unlock is skipped once the layer is gone.
void TitlePromotion::closeOffer() {
  alertshown = false;
  if (screen_.layer) screen_.unlockControls();
}
