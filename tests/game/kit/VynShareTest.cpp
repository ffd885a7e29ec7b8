/*
 * Calls each share hook in a running game and checks that nothing observable changes: scene, main
 * layer, its children and actions, Java calls, opened URLs and the log. The counts are taken
 * before the calls and compared afterwards, so whatever launching the game did is not held against
 * the hooks.
 */
#include <gtest/gtest.h>

#include "engine/platform/OpenUrl.h"
#include "engine/support/LogCapture.h"
#include "kit/VynShare.h"
#include "support/GameHarness.h"

namespace {

class VynShareTest : public GameHarness {};

TEST_F(VynShareTest, TheHooksDoNothing) {
  launch();
  wait(0.5);
  engine::Node* layer = mainLayer();
  ASSERT_NE(layer, nullptr);
  const std::string scene = sceneName();
  const size_t children = layer->childrenCount();
  const unsigned actions = layer->numberOfRunningActions();
  const size_t javaCalls = javaSide_.calls().size();
  const size_t urls = engine::openedUrls().size();
  {
    engine::testing::LogCapture log;
    VynShare::VynFacebook();
    VynShare::VynTwitter();
    VynShare::VynInstagram();
    VynShare::VynEmail();
    VynShare::VynSaveImageInAlbum();
    VynShare::VynTakePhoto(layer);
    VynShare::VynTakePhoto(nullptr);
    VynShare::VynShareKitDelegate();
    VynShare::VynLogout();
    EXPECT_TRUE(log.lines().empty());
  }
  // One frame runs before the comparison, so that work a hook had put off until the next frame
  // would show too.
  frames(1);
  EXPECT_EQ(sceneName(), scene);
  EXPECT_EQ(mainLayer(), layer);
  EXPECT_EQ(layer->childrenCount(), children);
  EXPECT_EQ(layer->numberOfRunningActions(), actions);
  EXPECT_EQ(javaSide_.calls().size(), javaCalls);
  EXPECT_EQ(engine::openedUrls().size(), urls);
}

}  // namespace
