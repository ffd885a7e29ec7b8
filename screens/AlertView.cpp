/*
 * Shows a modal dialog with a title, a message and two buttons, and passes the chosen answer to a
 * target object. init builds the shade, then the body, then the buttons on the body, and starts
 * the entry animations once all of them exist. Either button leads to answer, which queues the
 * matching handler and then the removal of the dialog. The shade takes taps beside the buttons, so
 * they do not count as an answer.
 */
#include "screens/AlertView.h"

#include "engine/actions/CallFunc.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "kit/VynActions.h"
#include "kit/VynArray.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "kit/VynImage.h"

namespace {

const char* const kFont = "angrybirdsregular";
constexpr float kTitleSize = 35;
constexpr float kMessageSize = 30;
constexpr float kCaptionSize = 40;
constexpr unsigned char kShadeOpacity = 150;
constexpr unsigned char kButtonOpacity = 180;
// Set on the body so that it is drawn above the shade, which is added to the same layer earlier.
constexpr int kBodyZ = 1001;

// The dialog's buttons are asked before every other menu, the shade behind them included: the
// shade covers the whole window and swallows what the buttons do not take.
class AlertButtonMenu : public VynButton {
 public:
  static AlertButtonMenu* create(engine::Array* items) { return makeMenu<AlertButtonMenu>(itemsOf(items)); }

 protected:
  void registerWithTouchDispatcher() override {
    // Lower numbers are asked earlier, so one below kMenuPriority puts these buttons ahead of
    // menus registered at that value, the shade's among them.
    engine::Director::shared().touchDispatcher().addTargetedDelegate(this, engine::TouchDispatcher::kMenuPriority - 1,
                                                                    true);
  }
};

}  // namespace

AlertView* AlertView::create(const std::string& title, const std::string& message, const std::string& button1Text,
                             const std::string& button2Text, engine::Ref* target, engine::MenuSelector button1Handler,
                             engine::MenuSelector button2Handler) {
  using Initializer = bool (AlertView::*)(const std::string&, const std::string&, const std::string&,
                                          const std::string&, engine::Ref*, engine::MenuSelector, engine::MenuSelector);
  // The cast selects init by its full parameter list, so the pointer stays clear even where the
  // name has other overloads.
  return engine::createWith<AlertView>(static_cast<Initializer>(&AlertView::init), title, message, button1Text,
                                       button2Text, target, button1Handler, button2Handler);
}

bool AlertView::init(const std::string& title, const std::string& message, const std::string& button1Text,
                     const std::string& button2Text, engine::Ref* target, engine::MenuSelector button1Handler,
                     engine::MenuSelector button2Handler) {
  if (!engine::Layer::init()) return false;
  target_ = target;
  button1Handler_ = button1Handler;
  button2Handler_ = button2Handler;
  const engine::Size win = engine::Director::shared().winSize();
  // The view's origin goes to the middle of the window, for example (400, 300) in a window of 800
  // by 600, so the body's position of (0, 0) is the centre.
  setPosition(engine::Vec2(win.width * 0.5f, win.height * 0.5f));
  // The owner shows the view at half scale. Scaling about the view's own origin keeps the body,
  // which sits at that origin, in the middle of the window; about the layer's centre it would
  // land up and to the right, half outside the window.
  setAnchorPoint(engine::Vec2(0, 0));
  setTouchEnabled(true);
  buildBackground();
  // The order matters: buildButtons reads the body's size and adds its menu to it, so it may run
  // only after buildBody has succeeded. The animations below use both backgroundmenu and body
  // without checking them.
  if (!backgroundmenu || !buildBody(title, message) || !buildButtons(button1Text, button2Text)) return false;
  startEntryAnimations();
  return true;
}

void AlertView::buildBackground() {
  const engine::Size win = engine::Director::shared().winSize();
  backgrounditem = VynButtonImage::imageAdd("alertbg.png", "alertbg.png", this, &AlertView::blank);
  // Returning early leaves backgroundmenu unset, and init takes that as failure; this method has
  // no result of its own.
  if (!backgrounditem) return;
  backgrounditem->applyPosition(win.width * 0.5f, win.height * 0.5f);
  backgroundmenu = VynButton::btnAdd(backgrounditem, this);
  if (!backgroundmenu) return;
  backgroundmenu->setColor(engine::Color3B{0, 0, 0});
  // The shade starts invisible, and startEntryAnimations fades it up to kShadeOpacity.
  backgroundmenu->setOpacity(0);
}

bool AlertView::buildBody(const std::string& title, const std::string& message) {
  body = VynImage::imageAdd(this, "alert_body.png", 0, 0);
  if (!body) return false;
  reorderChild(body, kBodyZ);
  const float width = body->fetchWidth();
  const float height = body->fetchHeight();
  titlelabel = engine::Label::create(title, kFont, kTitleSize);
  // The message gets a line width 20 less than the body's, so a body 400 wide gives 380.
  messagelabel = engine::Label::create(message, kFont, kMessageSize, engine::Size(width - 20, 0),
                                       engine::TextAlignment::Center);
  if (!titlelabel || !messagelabel) return false;
  // Positions count from the body's lower left corner: with a height of 300 the title sits at 260
  // and the message at 170, both centred across the width.
  titlelabel->setPosition(engine::Vec2(width * 0.5f, height - 40));
  messagelabel->setPosition(engine::Vec2(width * 0.5f, height - 130));
  body->addChild(titlelabel);
  body->addChild(messagelabel);
  return true;
}

bool AlertView::buildButtons(const std::string& button1Text, const std::string& button2Text) {
  button1 = VynButtonImage::imageAdd("alert_button1.png", "alert_button1_down.png", this, &AlertView::button1Callback);
  button2 = VynButtonImage::imageAdd("alert_button2.png", "alert_button2_down.png", this, &AlertView::button2Callback);
  if (!button1 || !button2) return false;
  buttonmenu = AlertButtonMenu::create(VynArray::setObjects(button1, button2, nullptr));
  if (!buttonmenu) return false;
  buttonmenu->alignItemsHorizontallyWithPadding(7);
  // Half the button's height plus 16 leaves a gap of 16 under the buttons: a height of 60 puts
  // their middle at 46. The body is the parent, so the buttons scale with it.
  buttonmenu->applyPosition(body->fetchWidth() * 0.5f, button1->fetchHeight() * 0.5f + 16);
  body->addChild(buttonmenu);
  button1->setOpacity(kButtonOpacity);
  button2->setOpacity(kButtonOpacity);

  // Each caption is placed from the other button's size.
  button1caption = engine::Label::create(button1Text, kFont, kCaptionSize);
  button2caption = engine::Label::create(button2Text, kFont, kCaptionSize);
  if (!button1caption || !button2caption) return false;
  // If both buttons measure 200 by 80, the first caption lands at (90, 50) and the second at (110,
  // 50). Pictures of different sizes would shift each caption by the other button's measures.
  button1caption->setPosition(engine::Vec2(button2->fetchWidth() * 0.5f - 10, button2->fetchHeight() * 0.5f + 10));
  button2caption->setPosition(engine::Vec2(button1->fetchWidth() * 0.5f + 10, button1->fetchHeight() * 0.5f + 10));
  button1->addChild(button1caption);
  button2->addChild(button2caption);
  return true;
}

void AlertView::startEntryAnimations() {
  backgroundmenu->applyAction(VynFadeTo::applyFade(0.1f, kShadeOpacity));
  // The body overshoots to 1.1, dips to 0.9 and settles at 1.0 in 0.3 seconds altogether. These
  // scales are the body's own and multiply with whatever scale the owner gives the view.
  body->applyAction(VynSequence::applySequence(VynScaleTo::applyScale(0.15f, 1.1f), VynScaleTo::applyScale(0.1f, 0.9f),
                                               VynScaleTo::applyScale(0.05f, 1.0f), nullptr));
}

void AlertView::button1Callback(engine::Ref*) { answer(button1Handler_); }

void AlertView::button2Callback(engine::Ref*) { answer(button2Handler_); }

// The handler runs first, then the dialog goes; going stops every other answer still queued,
// so a dialog answers exactly once.
void AlertView::answer(engine::MenuSelector handler) {
  // The counted reference is copied into the queued call, so the target stays alive until that
  // call has run or been dropped, even if its other owners let go of it meanwhile.
  const engine::RefPtr<engine::Ref> target(target_);
  engine::CallFunc* callHandler = engine::CallFunc::create([target, handler] {
    // The handler receives the target itself as its argument, not the button that was tapped.
    // Without a target or a handler the call is skipped, and the dialog still closes.
    if (target && handler) (target.get()->*handler)(target.get());
  });
  // The sequence runs on the view itself, so removing the view with cleanup also ends any second
  // answer queued by another tap.
  runAction(VynSequence::applySequence(callHandler, VynCallFunc::create(this, &AlertView::cleanUpCallback), nullptr));
}

void AlertView::cleanUpCallback() { removeFromParentAndCleanup(true); }

// Empty on purpose: the shade's item needs a handler, and a tap on it must neither answer nor
// close the dialog.
void AlertView::blank(engine::Ref*) {}
