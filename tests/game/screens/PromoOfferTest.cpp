// The title screen's cross-promotion offer, end to end: the title screen's own request goes
// through the engine's HTTP client to a real server on loopback, the reply comes back on the
// main thread while frames tick on the virtual clock, and the offer is answered with real taps.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "common/PromoService.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/OpenUrl.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "game/screens/PromoFixture.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "kit/VynImage.h"
#include "screens/AlertView.h"
#include "screens/CharSelectionScreen.h"
#include "screens/HomeScreen.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"

using engine::HttpClient;

namespace {

// The game reads this text by byte position, so the framing matters: nine bytes stand before the
// name, and a quote and a brace follow the package. Nothing is escaped, which lets the bad-package
// cases put raw quotes and line breaks into the reply.
std::string reply(const std::string& name, const std::string& package) {
  return "{\"Name\":\"" + name + "\",\"Package\":\"" + package + "\"}";
}

const std::string kGoodBody = reply("Trobix Game", "com.trobix.game");
// How long a silent service is waited for: long enough that a launch on a busy machine (the
// sanitizer build, many builds at once) is over before the request times out.
constexpr std::chrono::milliseconds kSilentServiceWait{1500};
// Must carry the same package as kGoodBody, because the tests compare the whole opened URL.
const char* const kStoreUrl = "market://details?id=com.trobix.game";

// The counter is an int so that the loop can pass 255 and end. Bytes are appended one at a time
// because a C string would stop at the zero byte that comes first.
std::string allByteValues() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  return bytes;
}

// The request goes out during launchAgainst and stays pending until its answer is handled on the
// main thread. The count is therefore checked before deliver ticks any frames, and the server's
// record only afterwards.
TEST_F(PromoOfferTest, TheTitleScreenAsksTheServiceOnce) {
  auto server = LoopbackServer::replying(httpReply(200, kGoodBody));
  HomeScreen* home = launchAgainst(server->port());
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(HttpClient::shared().pendingCount(), 1u);
  ASSERT_TRUE(deliver());
  const std::vector<std::string> requests = server->requests();
  ASSERT_EQ(requests.size(), 1u);
  // rfind from position 0 can match only at the very start, so the request line must be the first
  // thing the client sent.
  EXPECT_EQ(requests[0].rfind("GET /TrobixService.aspx HTTP/1.1\r\n", 0), 0u) << requests[0];
  // The line breaks on both sides demand a complete Host header, port included, and not just the
  // address somewhere in the request.
  EXPECT_NE(requests[0].find("\r\nHost: 127.0.0.1:" + std::to_string(server->port()) + "\r\n"), std::string::npos);
  EXPECT_EQ(logLinesContaining("GET test1 completed"), 1u);
}

TEST_F(PromoOfferTest, WithoutAServiceNoRequestIsSentAndTheLabelsStillExist) {
  ASSERT_TRUE(setPromoServiceHost(""));
  launch();
  HomeScreen* home = layerAs<HomeScreen>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(HttpClient::shared().pendingCount(), 0u);
  // A second of virtual time gives a late offer the chance to appear. alertopen still being 1 then
  // shows that no reply was handled.
  wait(1.0);
  EXPECT_EQ(alertopen, 1);
  ASSERT_NE(home->promotion()->gamenamelabel, nullptr);
  ASSERT_NE(home->promotion()->packagenamelabel, nullptr);
}

TEST_F(PromoOfferTest, TheHiddenLabelsStartAsLaidOut) {
  ASSERT_TRUE(setPromoServiceHost(""));
  launch();
  HomeScreen* home = layerAs<HomeScreen>();
  ASSERT_NE(home, nullptr);
  struct Case {
    engine::Label* label;
    const char* text;
    engine::Vec2 position;
  };
  // These placeholder texts matter to other tests here, which take an unchanged "Game Name" as the
  // sign that no offer was filled in.
  for (const Case& c : {Case{home->promotion()->gamenamelabel, "Game Name", {600, 700}},
                        Case{home->promotion()->packagenamelabel, "Package Name", {600, 500}}}) {
    SCOPED_TRACE(c.text);
    ASSERT_NE(c.label, nullptr);
    EXPECT_EQ(c.label->parent(), home);
    EXPECT_EQ(c.label->string(), c.text);
    EXPECT_EQ(c.label->style().fontName, "Arial");
    EXPECT_EQ(c.label->style().fontSize, 30);
    EXPECT_EQ(c.label->color(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(c.label->position(), c.position);
    EXPECT_EQ(c.label->zOrder(), 10);
    EXPECT_FALSE(c.label->isVisible());
  }
}

// deliver returns as soon as nothing is pending, so these values belong to an offer that has only
// just opened. Handling the reply moves alertopen from 1 to 1000, the value that keeps later title
// screens from showing another offer.
TEST_F(PromoOfferTest, AGoodReplyShowsTheOfferWithTheParsedTitleAndLocksTheTitleScreen) {
  AlertView* alert = offerFor(kGoodBody);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alertopen, 1000);
  EXPECT_EQ(alert->zOrder(), 100);
  EXPECT_FLOAT_EQ(alert->scale(), 0.5f);
  EXPECT_EQ(alert->titlelabel->string(), "Trobix Game");
  EXPECT_EQ(alert->messagelabel->string(), "FREE for a limited time! Try it Now?");
  EXPECT_EQ(alert->button1caption->string(), "OK");
  EXPECT_EQ(alert->button2caption->string(), "Cancel");
  EXPECT_EQ(home_->promotion()->gamename, "Trobix Game");
  // The name and package also go into the two labels, which stay hidden even while the offer is
  // up.
  EXPECT_EQ(home_->promotion()->gamenamelabel->string(), "Trobix Game");
  EXPECT_EQ(home_->promotion()->packagenamelabel->string(), "com.trobix.game");
  EXPECT_FALSE(home_->promotion()->gamenamelabel->isVisible());
  EXPECT_TRUE(home_->promotion()->alertshown);
  expectControls(home_, false);
  EXPECT_EQ(logLinesContaining("on openalert methid"), 1u);
  EXPECT_TRUE(engine::openedUrls().empty());
}

// Follows the accepting path: button1 opens the store page, removes the alert from the title layer
// and gives all four controls back, the Play button's own touches among them.
TEST_F(PromoOfferTest, OkOpensExactlyTheStorePageAndUnlocksTheTitleScreen) {
  AlertView* alert = offerFor(kGoodBody);
  ASSERT_NE(alert, nullptr);
  wait(0.5);
  tap(centreOf(alert->button1));
  frames(2);
  // Comparing the whole list also fails if the tap opens the page twice or opens a second address.
  EXPECT_EQ(engine::openedUrls(), std::vector<std::string>{kStoreUrl});
  EXPECT_EQ(alertOn(home_), nullptr);
  EXPECT_FALSE(home_->promotion()->alertshown);
  expectControls(home_, true);
  // The log words run opposite to the captions: OK on button1 logs Home_NO, and Cancel on button2
  // logs Home_YES.
  EXPECT_EQ(logLinesContaining("Home_NO"), 1u);
  EXPECT_EQ(logLinesContaining("Home_YES"), 0u);
}

TEST_F(PromoOfferTest, CancelClosesTheOfferOpensNothingAndPlayWorksAgain) {
  AlertView* alert = offerFor(kGoodBody);
  ASSERT_NE(alert, nullptr);
  // Long enough for the title's own Play timer to have run, so if the tap on Play below did
  // nothing, the offer would be the cause.
  wait(3.5);
  tap(centreOf(alert->button2));
  frames(2);
  EXPECT_TRUE(engine::openedUrls().empty());
  EXPECT_EQ(alertOn(home_), nullptr);
  EXPECT_FALSE(home_->promotion()->alertshown);
  expectControls(home_, true);
  EXPECT_EQ(logLinesContaining("Home_YES"), 1u);

  // Enabled flags alone do not prove that the button reacts, so a real tap has to reach the next
  // scene.
  tap(home_->playbtn->position() - engine::Vec2(0, 10));
  EXPECT_EQ(sceneName(), "CharSelectionScreen");
}

// The wait before the tap lets the Play timer pass, so only the open offer can be what blocks the
// touch. The wait after it leaves time for a scene change that must not come.
TEST_F(PromoOfferTest, WhileTheOfferIsUpTheTitleScreenIgnoresTaps) {
  AlertView* alert = offerFor(kGoodBody);
  ASSERT_NE(alert, nullptr);
  wait(3.5);
  tap(home_->playbtn->position() - engine::Vec2(0, 10));
  wait(1.0);
  EXPECT_EQ(sceneName(), "HomeScreen");
  EXPECT_FALSE(home_->settingopen);
}

// The offer comes up while the child holds Play: that press is lost, but once the offer is
// closed Play works again.
TEST_F(PromoOfferTest, AnOfferArrivingWhilePlayIsHeldLeavesPlayWorkingAfterItCloses) {
  // Nothing listens on this port, so no reply can open an offer by itself. The test needs the
  // offer to appear exactly between touchDown and touchUp, which a real reply could not be timed
  // to do, and so it calls openAlert directly.
  HomeScreen* home = launchAgainst(closedPort());
  ASSERT_NE(home, nullptr);
  wait(3.5);
  const engine::Vec2 play = home->playbtn->position() - engine::Vec2(0, 10);
  touchDown(play);
  home->promotion()->openAlert();  // what the reply handler does
  touchUp(play);
  frames(2);
  // The release came after the offer had opened, so it must not count as a tap on Play.
  EXPECT_EQ(sceneName(), "HomeScreen");
  AlertView* alert = alertOn(home);
  ASSERT_NE(alert, nullptr);
  tap(centreOf(alert->button2));
  frames(2);
  tap(play);
  EXPECT_EQ(sceneName(), "CharSelectionScreen");
}

// The name starts at byte 10, counting from 1, and the search for its comma ends at byte 46. This
// body has a space where the comma would be, so 37 bytes are collected and the last two dropped,
// which leaves bytes 10 to 44: the first 35 of the 42 letters. The package is found by its colon
// and survives intact.
TEST_F(PromoOfferTest, ANameWithoutACommaIsCutAtByteFortyFour) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnop";
  AlertView* alert = offerFor("{\"Name\":\"" + letters + "\" \"Package\":\"com.trobix.game\"}");
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->titlelabel->string(), letters.substr(0, 35));
  wait(0.5);
  tap(centreOf(alert->button1));
  frames(2);
  EXPECT_EQ(engine::openedUrls(), std::vector<std::string>{kStoreUrl});
}

// name becomes part of the generated test name, so it must be unique in the list and hold only
// letters, digits or underscores.
struct BadPackageCase {
  const char* name;
  std::string package;
};

// GoogleTest finds this by argument type and prints the case's name; without it the parameter
// would be shown as raw object bytes.
void PrintTo(const BadPackageCase& c, std::ostream* out) { *out << c.name; }

class PromoBadPackageTest : public PromoOfferTest, public ::testing::WithParamInterface<BadPackageCase> {};

// The package is judged when OK is tapped, not when the reply arrives: the offer still shows,
// since its name is usable. A refused package must still close the alert and unlock the title
// screen, or the player would be stuck.
TEST_P(PromoBadPackageTest, OkOpensNothingAndSaysWhyOnce) {
  AlertView* alert = offerFor(reply("Trobix Game", GetParam().package));
  ASSERT_NE(alert, nullptr);
  wait(0.5);
  tap(centreOf(alert->button1));
  frames(2);
  EXPECT_TRUE(engine::openedUrls().empty());
  EXPECT_EQ(logLinesContaining("is not an application id"), 1u);
  EXPECT_EQ(alertOn(home_), nullptr);
  expectControls(home_, true);
}

// The accented letter's literal is split in two because a hex escape takes in every hex digit that
// follows, and the b of "bix" is one.
INSTANTIATE_TEST_SUITE_P(Packages, PromoBadPackageTest,
                         ::testing::Values(BadPackageCase{"Empty", ""}, BadPackageCase{"OneSegment", "trobix"},
                                           BadPackageCase{"ExtraQuery", "com.trobix.game&referrer=evil"},
                                           BadPackageCase{"Path", "com.trobix/../../x"},
                                           BadPackageCase{"Spaces", "com.trobix game"},
                                           BadPackageCase{"ControlBytes", "com.trobix\r\n.game"},
                                           BadPackageCase{"ShellCommand", "com.trobix.game;rm -rf ~"},
                                           BadPackageCase{"ShellSubstitution", "com.$(reboot).`id`"},
                                           BadPackageCase{"UrlFragmentAndEscape", "com.trobix.game#x?id=%00"},
                                           BadPackageCase{"Quotes", "com.trobix.game'\"<b>"},
                                           BadPackageCase{"SecondUrl", "com.x.y market://details?id=com.evil.app"},
                                           BadPackageCase{"NonAsciiLetters", "com.tr\xc3\xb6" "bix.game"}),
                         [](const ::testing::TestParamInfo<BadPackageCase>& param) { return param.param.name; });

// Replies that never become an offer. The title screen stays usable and one line says why.
struct NoOfferCase {
  // The server field selects which other fields count: rawReply is the full answer of a replying
  // server and the head of an endless one, while refusing and silent servers use neither it nor
  // the chunk fields.
  const char* name;
  enum class Server { Replying, Refusing, Silent, Endless } server;
  std::string rawReply;  // for an endless server: the head before the body
  // Text that must appear in exactly one log line, so a failure reported twice fails the test as
  // well.
  const char* logged;
  std::string endlessChunk = {};
  int endlessPause = 0;  // milliseconds between chunks
};

// With no Content-Length, and with the connection to be closed at the end, an HTTP body runs until
// the server hangs up. An endless server never does, so the client has to stop by itself.
const char* const kEndlessHead = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";

void PrintTo(const NoOfferCase& c, std::ostream* out) { *out << c.name; }

// The expected log text separates two outcomes. "error buffer: " marks a request the client
// reports as failed, which covers error statuses as well as a body of over ten million bytes.
// "promotion: no offer shown" marks a reply that arrived whole but could not become an offer, such
// as one with a package of 100,004 characters.
std::vector<NoOfferCase> noOfferCases() {
  using S = NoOfferCase::Server;
  // The trickling case sends one byte every 20 milliseconds under a 300 millisecond read timeout.
  // The gaps never come near that limit, so a limit on silence alone would not end the request.
  return {
      {"ServerError", S::Replying, httpReply(500, kGoodBody), "error buffer: "},
      {"NotFound", S::Replying, httpReply(404, "gone"), "error buffer: "},
      {"NotHttp", S::Replying, "SSH-2.0-OpenSSH_9.2\r\n\r\n", "error buffer: "},
      {"Refused", S::Refusing, "", "error buffer: "},
      {"NeverAnswers", S::Silent, "", "error buffer: "},
      {"EmptyBody", S::Replying, httpReply(200, ""), "promotion: no offer shown"},
      {"ShortBody", S::Replying, httpReply(200, "{\"Name\":\"A"), "promotion: no offer shown"},
      {"BinaryBody", S::Replying, httpReply(200, allByteValues() + allByteValues()), "promotion: no offer shown"},
      {"HugePackage", S::Replying, httpReply(200, reply("Game", "com." + std::string(100000, 'a'))),
       "promotion: no offer shown"},
      {"TenMegabyteBody", S::Replying, httpReply(200, reply("Game", "com.big." + std::string(10 << 20, 'a'))),
       "error buffer: "},
      {"BodyThatNeverEnds", S::Endless, kEndlessHead, "error buffer: ", std::string(4096, 'x'), 0},
      {"BodyThatTricklesForever", S::Endless, kEndlessHead, "error buffer: ", "x", 20},
      {"RedirectLoop", S::Replying,
       "HTTP/1.1 302 Found\r\nLocation: /TrobixService.aspx\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
       "error buffer: "},
      {"ReplyCutInTheMiddle", S::Replying,
       httpReply(200, kGoodBody + std::string(4000, ' ')).substr(0, 120), "error buffer: "},
      {"GarbageHead", S::Replying, "\x16\x03\x01\x02\x00garbage\r\n\r\n{\"Name\":\"x\"}", "error buffer: "},
  };
}

class PromoNoOfferTest : public PromoOfferTest, public ::testing::WithParamInterface<NoOfferCase> {};

TEST_P(PromoNoOfferTest, LeavesTheTitleScreenAsItIs) {
  const NoOfferCase& c = GetParam();
  // Declared outside the switch so that the server lives until the test ends; one local to a case
  // would be gone before the request is made.
  std::unique_ptr<LoopbackServer> server;
  int port = 0;
  switch (c.server) {
    case NoOfferCase::Server::Replying:
      server = LoopbackServer::replying(c.rawReply);
      port = server->port();
      break;
    case NoOfferCase::Server::Refusing:
      port = closedPort();
      break;
    case NoOfferCase::Server::Endless:
      server = LoopbackServer::endless(c.rawReply, c.endlessChunk, c.endlessPause);
      port = server->port();
      // The client is shared and the request leaves during launch, so timeouts must be set before
      // launchAgainst. They must also end the request within the five seconds deliver allows.
      // TearDown puts the defaults back for later tests.
      HttpClient::shared().setConnectTimeout(std::chrono::milliseconds(300));
      HttpClient::shared().setReadTimeout(std::chrono::milliseconds(300));
      break;
    case NoOfferCase::Server::Silent:
      server = LoopbackServer::silent();
      port = server->port();
      HttpClient::shared().setConnectTimeout(kSilentServiceWait);
      HttpClient::shared().setReadTimeout(kSilentServiceWait);
      break;
  }
  HomeScreen* home = launchAgainst(port);
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(deliver());

  // A failed request uses up the single chance just as a shown offer does.
  EXPECT_EQ(alertopen, 1000) << "no later title screen of this process may show an offer";
  EXPECT_EQ(alertOn(home), nullptr);
  EXPECT_FALSE(home->promotion()->alertshown);
  expectControlsUntouched(home);
  EXPECT_EQ(logLinesContaining(c.logged), 1u);
  EXPECT_EQ(logLinesContaining("on openalert methid"), 0u);
  EXPECT_EQ(home->promotion()->gamenamelabel->string(), "Game Name");
  EXPECT_TRUE(engine::openedUrls().empty());
  // Checked for the silent server alone, because the other cases may be answered before deliver
  // has counted one waiting frame.
  if (c.server == NoOfferCase::Server::Silent) {
    EXPECT_GT(framesWhilePending_, 0) << "the game must keep ticking while the reply is awaited";
  }
  // The title screen goes on as usual.
  wait(3.5);
  // A real tap shows that Play's own timer ran out as usual and that nothing was left locked.
  tap(home->playbtn->position() - engine::Vec2(0, 10));
  EXPECT_EQ(sceneName(), "CharSelectionScreen");
}

INSTANTIATE_TEST_SUITE_P(Replies, PromoNoOfferTest, ::testing::ValuesIn(noOfferCases()),
                         [](const ::testing::TestParamInfo<NoOfferCase>& param) { return param.param.name; });

// Two clocks are at work: wait advances virtual time, while the client's timeout runs on real
// time. The two virtual seconds must therefore pass in less than the 1.5 real seconds of
// kSilentServiceWait, or the pending count would already be 0.
TEST_F(PromoOfferTest, AServerThatNeverAnswersDoesNotHoldTheGameUp) {
  auto server = LoopbackServer::silent();
  HttpClient::shared().setConnectTimeout(kSilentServiceWait);
  HttpClient::shared().setReadTimeout(kSilentServiceWait);
  HomeScreen* home = launchAgainst(server->port());
  ASSERT_NE(home, nullptr);
  // Well over the title's fall, all on the virtual clock, with the reply still out.
  wait(2.0);
  // The title having reached its resting place shows that the animation ran while the request was
  // out.
  EXPECT_EQ(home->title->position(), layout::refPoint(70, 770));
  EXPECT_EQ(HttpClient::shared().pendingCount(), 1u);
  ASSERT_TRUE(deliver());
  EXPECT_EQ(alertOn(home), nullptr);
  EXPECT_EQ(logLinesContaining("response failed"), 1u);
}

struct SecondTitleCase {
  const char* name;
  std::string firstReply;
};

void PrintTo(const SecondTitleCase& c, std::ostream* out) { *out << c.name; }

class PromoSecondTitleTest : public PromoOfferTest, public ::testing::WithParamInterface<SecondTitleCase> {};

// The limit of one offer belongs to the process, not to a title screen: alertopen outlives the
// first HomeScreen. The cases cover a first reply that was shown, one that failed and one that was
// empty, and each must silence the second screen.
TEST_P(PromoSecondTitleTest, NeverShowsTheOffer) {
  auto first = LoopbackServer::replying(GetParam().firstReply);
  HomeScreen* home = launchAgainst(first->port());
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(deliver());
  // Only the good first reply leaves an alert open; it is cancelled so that the scene change
  // starts from an unlocked title screen.
  if (AlertView* alert = alertOn(home)) {
    wait(0.5);
    tap(centreOf(alert->button2));
    frames(2);
  }
  EXPECT_EQ(alertopen, 1000);

  auto second = LoopbackServer::replying(httpReply(200, reply("Other Game", "com.other.game")));
  // The new address must be set before HomeScreen::scene() is called, so that the second screen's
  // request goes to the second server.
  useService(second->port());
  engine::Director::shared().replaceScene(HomeScreen::scene());
  // One frame lets the director carry out the scene change before the new layer is looked up.
  frames(1);
  auto* again = layerAs<HomeScreen>();
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again, home);
  ASSERT_TRUE(deliver());
  EXPECT_EQ(second->requests().size(), 1u) << "every title screen asks again";
  EXPECT_EQ(alertOn(again), nullptr);
  EXPECT_FALSE(again->promotion()->alertshown);
  // The placeholder shows that the second reply was not even copied into the labels, although it
  // arrived and was good.
  EXPECT_EQ(again->promotion()->gamenamelabel->string(), "Game Name");
  expectControlsUntouched(again);
  EXPECT_TRUE(engine::openedUrls().empty());
}

INSTANTIATE_TEST_SUITE_P(FirstReplies, PromoSecondTitleTest,
                         ::testing::Values(SecondTitleCase{"Good", httpReply(200, kGoodBody)},
                                           SecondTitleCase{"ServerError", httpReply(500, kGoodBody)},
                                           SecondTitleCase{"Empty", httpReply(200, "")}),
                         [](const ::testing::TestParamInfo<SecondTitleCase>& param) { return param.param.name; });

// A title screen that is left drops its request: the answer could no longer be shown there, so
// it is never handled, the layer is let go at once, and a later title screen may still show it.
TEST_F(PromoOfferTest, ATitleScreenThatIsLeftDropsItsRequestAndLetsGoOfItsLayer) {
  auto server = LoopbackServer::replying(httpReply(200, kGoodBody));
  HomeScreen* home = launchAgainst(server->port());
  ASSERT_NE(home, nullptr);
  // This reference keeps the layer readable after its scene is gone. It also accounts for the one
  // retain expected below, so a higher count means something else still holds the layer.
  const engine::RefPtr<HomeScreen> gone(home);
  engine::Director::shared().replaceScene(CharSelectionScreen::scene());
  frames(1);
  ASSERT_EQ(sceneName(), "CharSelectionScreen");
  EXPECT_EQ(gone->retainCount(), 1u) << "the request still holds the title layer";
  ASSERT_TRUE(deliver());
  // Still 1, because a dropped request is not a handled reply. That is what allows the later title
  // screen to show the offer.
  EXPECT_EQ(alertopen, 1);
  EXPECT_EQ(alertOn(gone.get()), nullptr);
  EXPECT_EQ(logLinesContaining("response"), 0u);

  // The same server answers this second request too, this time to a screen that stays.
  engine::Director::shared().replaceScene(HomeScreen::scene());
  frames(1);
  auto* again = layerAs<HomeScreen>();
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(deliver());
  EXPECT_NE(alertOn(again), nullptr);
}

// With a service that takes the request and never answers, coming back to the title again and
// again keeps at most one request out and lets every left title layer go.
TEST_F(PromoOfferTest, VisitsToTheTitleAgainstASilentServiceKeepMemoryFlat) {
  auto server = LoopbackServer::silent();
  HomeScreen* home = launchAgainst(server->port());
  ASSERT_NE(home, nullptr);
  for (int visit = 0; visit < 40; ++visit) {
    SCOPED_TRACE(visit);
    // Holding the old layer keeps its address from being reused, so the comparison with the new
    // layer below is reliable.
    const engine::RefPtr<HomeScreen> left(layerAs<HomeScreen>());
    engine::Director::shared().replaceScene(HomeScreen::scene());
    frames(2);
    ASSERT_NE(layerAs<HomeScreen>(), left.get());
    EXPECT_EQ(left->retainCount(), 1u) << "a left title layer is kept alive";
    // The one pending request belongs to the current title screen; a count that grew with the
    // visits would mean that left screens keep theirs.
    EXPECT_EQ(HttpClient::shared().pendingCount(), 1u);
  }
  // After 40 visits no reply has been handled, so the chance to show an offer is still unused.
  EXPECT_EQ(alertopen, 1);
}

}  // namespace
