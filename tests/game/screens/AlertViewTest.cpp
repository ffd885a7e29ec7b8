/*
 * Puts an AlertView on a touch-counting owner layer and checks its layout, its opening animation
 * and its handling of touches. SetUp launches the game and swaps in a bare scene that holds the
 * owner; show() then builds the dialog on it, with the owner as the target of both handlers. The
 * touch tests wait half a second for the pop to end, touch points worked out from the live nodes,
 * and read the outcome from the owner's records and child list.
 */
#include "screens/AlertView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "kit/VynImage.h"
#include "support/GameHarness.h"

namespace {

// The owner of a dialog: records which handler ran, with what argument, and whether the
// dialog was still attached then; also counts the touches that reach it.
class AlertOwner : public engine::Layer {
 public:
  static AlertOwner* create() { return engine::createAutoreleased<AlertOwner>(); }
  bool init() override {
    if (!engine::Layer::init()) return false;
    // Without this the layer would get no touches at all, and a count of zero would prove nothing
    // about the dialog swallowing them.
    setTouchEnabled(true);
    return true;
  }
  void onFirst(engine::Ref* sender) { record("first", sender); }
  void onSecond(engine::Ref* sender) { record("second", sender); }
  void touchesBegan(const engine::TouchSet&) override { ++touchesReceived; }

  // The three vectors grow together in record(): entry i of each describes the same handler call.
  std::vector<std::string> calls;
  std::vector<engine::Ref*> senders;
  std::vector<bool> attachedDuringCall;
  // Set by show() to the newest dialog. While it is null, record() notes the dialog as not
  // attached.
  AlertView* watched = nullptr;
  int touchesReceived = 0;

 private:
  void record(const char* which, engine::Ref* sender) {
    calls.push_back(which);
    senders.push_back(sender);
    attachedDuringCall.push_back(watched && watched->parent() == this);
  }
};

const std::string kTitle = "Trobix Game";
const std::string kMessage = "FREE for a limited time! Try it Now?";

class AlertViewTest : public GameHarness {
 protected:
  void SetUp() override {
    GameHarness::SetUp();
    launch();
    engine::Scene* scene = engine::Scene::create();
    owner = AlertOwner::create();
    scene->addChild(owner, 0);
    engine::Director::shared().replaceScene(scene);
    // The new scene has to be running before a test shows a dialog or sends a touch, since touches
    // would otherwise go to the launched screen. One frame completes the swap, and the assertion
    // below confirms it.
    frames(1);
    ASSERT_EQ(engine::Director::shared().runningScene(), scene);
  }

  // Builds the dialog as a child of the owner at half scale, so sizes read from its nodes are
  // twice their size on screen; touch points must go through centreOf() or worldRect(). A failed
  // creation returns null, which the caller has to check: a fatal gtest assertion cannot be used
  // here because the function returns a value.
  AlertView* show(const std::string& title = kTitle, const std::string& message = kMessage) {
    AlertView* view = AlertView::create(title, message, "OK", "Cancel", owner, &AlertOwner::onFirst, &AlertOwner::onSecond);
    EXPECT_NE(view, nullptr);
    if (!view) return nullptr;
    owner->addChild(view, 100);
    view->setScale(0.5f);
    owner->watched = view;
    return view;
  }

  // Compares addresses and never reads through the pointer, so it can be asked about a dialog that
  // has already been removed and that the test does not retain.
  bool isShown(const AlertView* view) const {
    const auto& children = owner->children();
    return std::find(children.begin(), children.end(), view) != children.end();
  }

  // The middle of a node's content, in window points.
  static engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }

  // A bounding box is given in the parent's coordinates, so it is the parent's transform, not the
  // node's own, that takes it to window points. The node must therefore have a parent.
  static engine::Rect worldRect(const engine::Node* node) {
    return node->parent()->nodeToWorldTransform().apply(node->boundingBox());
  }

  AlertOwner* owner = nullptr;
};

TEST_F(AlertViewTest, BuildsItsTreeAsLaidOut) {
  AlertView* view = show();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->position(), engine::Vec2(160, 240));
  EXPECT_TRUE(view->isTouchEnabled());

  ASSERT_EQ(view->backgroundmenu->parent(), view);
  EXPECT_EQ(view->backgroundmenu->position(), engine::Vec2(160, 240));
  EXPECT_EQ(view->backgrounditem->position(), engine::Vec2(160, 240));
  EXPECT_EQ(static_cast<engine::Sprite*>(view->backgrounditem->normalImage())->textureName(), "alertbg.png");
  EXPECT_EQ(static_cast<engine::Sprite*>(view->backgrounditem->selectedImage())->textureName(), "alertbg.png");
  EXPECT_EQ(view->backgroundmenu->color(), (engine::Color3B{0, 0, 0}));
  EXPECT_EQ(view->backgrounditem->normalImage()->color(), (engine::Color3B{0, 0, 0}));
  // No frame has run since show(), so the shade is still fully clear; the fade test follows it up
  // to 150.
  EXPECT_EQ(view->backgroundmenu->opacity(), 0);

  ASSERT_EQ(view->body->parent(), view);
  EXPECT_EQ(view->body->textureName(), "alert_body.png");
  EXPECT_EQ(view->body->position(), engine::Vec2(0, 0));
  EXPECT_EQ(view->body->zOrder(), 1001);
  const float bodyWidth = view->body->contentSize().width;
  const float bodyHeight = view->body->contentSize().height;

  ASSERT_EQ(view->buttonmenu->parent(), view->body);
  const engine::Size b1 = view->button1->contentSize();
  const engine::Size b2 = view->button2->contentSize();
  EXPECT_EQ(view->buttonmenu->position(), engine::Vec2(bodyWidth * 0.5f, b1.height * 0.5f + 16));
  // The two buttons and the gap of 7 form one row centred on the menu's own position. With both
  // buttons 100 wide the row is 207, which puts their centres at -53.5 and 53.5, and that leaves 7
  // between their edges.
  const float rowWidth = b1.width + 7 + b2.width;
  EXPECT_NEAR(view->button1->position().x, -rowWidth / 2 + b1.width / 2, 1e-4);
  EXPECT_NEAR(view->button2->position().x, rowWidth / 2 - b2.width / 2, 1e-4);
  EXPECT_EQ(view->button1->position().y, 0);
  EXPECT_EQ(static_cast<engine::Sprite*>(view->button1->normalImage())->textureName(), "alert_button1.png");
  EXPECT_EQ(static_cast<engine::Sprite*>(view->button1->selectedImage())->textureName(), "alert_button1_down.png");
  EXPECT_EQ(static_cast<engine::Sprite*>(view->button2->normalImage())->textureName(), "alert_button2.png");
  EXPECT_EQ(static_cast<engine::Sprite*>(view->button2->selectedImage())->textureName(), "alert_button2_down.png");
  EXPECT_EQ(view->button1->opacity(), 180);
  EXPECT_EQ(view->button2->opacity(), 180);

  struct LabelCase {
    const char* name;
    engine::Label* label;
    engine::Node* parent;
    std::string text;
    float size;
    engine::Vec2 position;
  };
  const LabelCase labels[] = {
      {"title", view->titlelabel, view->body, kTitle, 35, {bodyWidth * 0.5f, bodyHeight - 40}},
      {"message", view->messagelabel, view->body, kMessage, 30, {bodyWidth * 0.5f, bodyHeight - 130}},
      {"button 1 caption", view->button1caption, view->button1, "OK", 40, {b2.width * 0.5f - 10, b2.height * 0.5f + 10}},
      {"button 2 caption", view->button2caption, view->button2, "Cancel", 40,
       {b1.width * 0.5f + 10, b1.height * 0.5f + 10}},
  };
  for (const LabelCase& c : labels) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.label, nullptr);
    EXPECT_EQ(c.label->parent(), c.parent);
    EXPECT_EQ(c.label->string(), c.text);
    EXPECT_EQ(c.label->style().fontName, "angrybirdsregular");
    EXPECT_EQ(c.label->style().fontSize, c.size);
    EXPECT_EQ(c.label->position(), c.position);
  }
  // The message gets a wrap width of the body less 20, while the title's width of 0 means that it
  // is never wrapped.
  EXPECT_EQ(view->messagelabel->style().dimensions.width, bodyWidth - 20);
  EXPECT_EQ(view->messagelabel->style().alignment, engine::TextAlignment::Center);
  EXPECT_EQ(view->titlelabel->style().dimensions.width, 0);
}

TEST_F(AlertViewTest, BackgroundFadesInAndTheBodyPopsIn) {
  AlertView* view = show();
  ASSERT_NE(view, nullptr);
  // Follows the pop through its peak and the dip after it. Each new peak resets the minimum, so
  // the small scales on the way up do not count: a run of 0.5, 1.1, 0.9, 1.0 ends with 1.1 and
  // 0.9.
  float largest = 0;
  float smallestAfterLargest = 10;
  // 30 frames are half a second, the same time that the touch tests wait before they rely on
  // button positions.
  for (int frame = 0; frame < 30; ++frame) {
    frames(1);
    const float scale = view->body->scale();
    if (scale > largest) {
      largest = scale;
      smallestAfterLargest = 10;
    }
    smallestAfterLargest = std::min(smallestAfterLargest, scale);
  }
  EXPECT_NEAR(largest, 1.1f, 1e-3);
  EXPECT_NEAR(smallestAfterLargest, 0.9f, 1e-3);
  EXPECT_FLOAT_EQ(view->body->scale(), 1.0f);
  EXPECT_EQ(view->backgroundmenu->opacity(), 150);
  EXPECT_EQ(view->backgrounditem->normalImage()->opacity(), 150);
  // The fade works on the background menu alone; the buttons keep their own opacity throughout.
  EXPECT_EQ(view->button1->opacity(), 180);
}

struct ButtonCase {
  const char* name;
  bool first;
  const char* handler;
};

// Adds the parameter to the fixture, so that both buttons run through the same SetUp() and show().
class AlertViewButtonTest : public AlertViewTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(AlertViewButtonTest, TapRunsExactlyItsHandlerThenRemovesTheView) {
  const ButtonCase& c = GetParam();
  AlertView* view = show();
  ASSERT_NE(view, nullptr);
  // The owner drops the dialog after the tap. This extra reference keeps it alive, so that its
  // parent, actions and retain count can still be read afterwards.
  view->retain();
  wait(0.5);
  tap(centreOf(c.first ? view->button1 : view->button2));
  frames(2);
  EXPECT_EQ(owner->calls, std::vector<std::string>{c.handler});
  // A fatal check, because the lines below index the first entry.
  ASSERT_EQ(owner->senders.size(), 1u);
  EXPECT_EQ(owner->senders[0], owner) << "the handler gets its own target";
  EXPECT_TRUE(owner->attachedDuringCall[0]) << "the handler runs before the view goes";
  EXPECT_FALSE(isShown(view));
  EXPECT_EQ(view->parent(), nullptr);
  EXPECT_EQ(view->numberOfRunningActions(), 0u);
  EXPECT_EQ(owner->touchesReceived, 0) << "a tap on a button is the button's alone";
  // A count above one would mean that something, such as an action or a menu, still holds the
  // dialog after its removal.
  EXPECT_EQ(view->retainCount(), 1u) << "nothing but this test holds the removed view";
  view->release();
}

INSTANTIATE_TEST_SUITE_P(Buttons, AlertViewButtonTest,
                         ::testing::Values(ButtonCase{"First", true, "first"}, ButtonCase{"Second", false, "second"}),
                         [](const ::testing::TestParamInfo<ButtonCase>& param) { return param.param.name; });

TEST_F(AlertViewTest, ASecondTapBeforeTheViewGoesRunsNoSecondHandler) {
  AlertView* view = show();
  ASSERT_NE(view, nullptr);
  wait(0.5);
  // Both points are taken while the dialog is surely still there. The two taps then follow each
  // other with no frames() call between them, so the second one arrives before the removal has had
  // a frame to happen.
  const engine::Vec2 ok = centreOf(view->button1);
  const engine::Vec2 cancel = centreOf(view->button2);
  touchDown(ok);
  touchUp(ok);
  touchDown(cancel);
  touchUp(cancel);
  frames(2);
  EXPECT_EQ(owner->calls, std::vector<std::string>{"first"});
  EXPECT_FALSE(isShown(view));
}

TEST_F(AlertViewTest, ATapOnTheBackgroundDoesNothingAndGoesNoFurther) {
  AlertView* view = show();
  ASSERT_NE(view, nullptr);
  wait(0.5);
  // The part of the background picture inside the window, away from the buttons.
  const engine::Rect shade = worldRect(view->backgrounditem);
  // Clips the shade to the 320 by 480 window, since a touch outside the window would prove
  // nothing. A shade from -40 to 360 would give 0 and 320, and so a tap at x 160.
  const float left = std::max(shade.origin.x, 0.0f);
  const float right = std::min(shade.origin.x + shade.size.width, 320.0f);
  const float bottom = std::max(shade.origin.y, 0.0f);
  const float top = std::min(shade.origin.y + shade.size.height, 480.0f);
  ASSERT_LT(left, right);
  ASSERT_LT(bottom, top);
  const engine::Vec2 point((left + right) / 2, (bottom + top) / 2);
  // Guards the choice of point: if a changed layout moved a button under it, the test should stop
  // here and not report a handler call as a fault of the background.
  ASSERT_FALSE(worldRect(view->button1).containsPoint(point));
  ASSERT_FALSE(worldRect(view->button2).containsPoint(point));

  tap(point);
  frames(2);
  EXPECT_TRUE(owner->calls.empty());
  EXPECT_TRUE(isShown(view));
  EXPECT_EQ(owner->touchesReceived, 0) << "the background swallows the tap";

  // The shade covers the whole window, so even a corner tap stays with the dialog.
  EXPECT_TRUE(shade.containsPoint(engine::Vec2(1, 1)));
  EXPECT_TRUE(shade.containsPoint(engine::Vec2(319, 479)));
  tap(engine::Vec2(5, 5));
  EXPECT_EQ(owner->touchesReceived, 0);
  EXPECT_TRUE(isShown(view));
}

TEST_F(AlertViewTest, ButtonsStayAtOpacity180WhilePressed) {
  AlertView* view = show();
  ASSERT_NE(view, nullptr);
  wait(0.5);
  touchDown(centreOf(view->button1));
  EXPECT_TRUE(view->button1->isSelected());
  EXPECT_TRUE(view->button1->selectedImage()->isVisible());
  EXPECT_FALSE(view->button1->normalImage()->isVisible());
  // The opacity has to hold on the pressed picture too, as it is a separate node that replaces the
  // normal one while the finger is down.
  EXPECT_EQ(view->button1->selectedImage()->opacity(), 180);
  // Sliding off and letting go presses nothing.
  touchMove(engine::Vec2(5, 5));
  touchUp(engine::Vec2(5, 5));
  frames(2);
  EXPECT_TRUE(owner->calls.empty());
  EXPECT_TRUE(isShown(view));
}

TEST_F(AlertViewTest, ALongMessageWrapsInsideTheBodyAndALongTitleDoesNot) {
  const std::string longTitle = "A Very Long Game Name That Runs Past The Edge";
  const std::string longMessage = "FREE for a limited time! Try it Now? It is a very good game with many levels to play.";
  AlertView* shortView = show();
  AlertView* longView = show(longTitle, longMessage);
  ASSERT_NE(shortView, nullptr);
  ASSERT_NE(longView, nullptr);
  // Must match the wrap width that the layout test expects. The comparison below allows half a
  // point for rounding in the text measurement.
  const float wrapWidth = longView->body->contentSize().width - 20;
  EXPECT_LE(longView->messagelabel->contentSize().width, wrapWidth + 0.5f);
  // Both messages use the same font and wrap width, so a greater height can come only from more
  // lines.
  EXPECT_GT(longView->messagelabel->contentSize().height, shortView->messagelabel->contentSize().height);
  EXPECT_GT(longView->titlelabel->contentSize().width, longView->body->contentSize().width)
      << "the title keeps one line, whatever its length";
  EXPECT_EQ(longView->titlelabel->string(), longTitle);
}

}  // namespace
