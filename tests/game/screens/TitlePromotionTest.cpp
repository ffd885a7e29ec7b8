// The promotion on its own: a plain layer stands in for the title screen, the callbacks count
// how often the screen is asked to lock and unlock its controls, and the service is a real
// server on loopback.

#include <gtest/gtest.h>

#include <string>

#include "common/GameGlobals.h"
#include "common/PromoService.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/screens/PromoFixture.h"
#include "screens/AlertView.h"
#include "screens/TitlePromotion.h"
#include "support/LoopbackServer.h"

namespace {

const std::string kOffer = "{\"Name\":\"Trobix Game\",\"Package\":\"com.trobix.game\"}";

class TitlePromotionTest : public PromoOfferTest {
 protected:
  void SetUp() override {
    PromoOfferTest::SetUp();
    ASSERT_TRUE(setPromoServiceHost(""));
    launch();
    engine::Scene* scene = engine::Scene::create();
    layer_ = engine::Layer::create();
    scene->addChild(layer_, 0);
    engine::Director::shared().replaceScene(scene);
    frames(1);
    server_ = LoopbackServer::replying(httpReply(200, kOffer));
    useService(server_->port());
    promotion_ = TitlePromotion::create({layer_, [this] { ++locks_; }, [this] { ++unlocks_; }});
  }

  engine::Layer* layer_ = nullptr;
  engine::RefPtr<TitlePromotion> promotion_;
  int locks_ = 0;
  int unlocks_ = 0;
};

TEST_F(TitlePromotionTest, TheOfferLocksTheScreenOnceAndItsAnswerUnlocksItOnce) {
  promotion_->functionpromorequest();
  EXPECT_EQ(promotion_->gamenamelabel->parent(), layer_);
  ASSERT_TRUE(deliver());
  AlertView* alert = alertOn(layer_);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(locks_, 1);
  EXPECT_EQ(unlocks_, 0);
  EXPECT_EQ(promotion_->packagenamelabel->string(), "com.trobix.game");

  wait(0.5);
  tap(centreOf(alert->button2));
  frames(2);
  EXPECT_EQ(alertOn(layer_), nullptr);
  EXPECT_FALSE(promotion_->alertshown);
  EXPECT_EQ(locks_, 1);
  EXPECT_EQ(unlocks_, 1);
}

// A screen that goes drops the request at once, and nothing reaches its layer afterwards.
TEST_F(TitlePromotionTest, AfterTheScreenLeavesNothingReachesIt) {
  promotion_->functionpromorequest();
  EXPECT_EQ(engine::HttpClient::shared().pendingCount(), 1u);
  promotion_->leave();
  EXPECT_EQ(engine::HttpClient::shared().pendingCount(), 0u);
  frames(1);
  EXPECT_EQ(promotion_->retainCount(), 1u) << "the dropped request still holds the promotion";
  promotion_->openAlert();
  frames(2);
  EXPECT_EQ(alertOn(layer_), nullptr);
  EXPECT_EQ(locks_, 0);
  EXPECT_EQ(alertopen, 1) << "an answer nobody saw leaves the offer to a later title screen";
}

}  // namespace
