#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "game/phases/LumafenFixture.h"
#include "kit/VynButton.h"

using engine::Vec2;

namespace {

// A defect, the tool that removes it and what removing it does.
struct DefectCase {
  const char* name;
  VynImage* LumafenPhase5::*defect;
  int (*done)(LumafenPhase5&);
  ThroatTool tool;
  bool hides;  // dust spots are only moved away
  bool germ;   // a germ's removal plays "BIG Germ.m4a"
};

void PrintTo(const DefectCase& c, std::ostream* out) { *out << c.name; }

const DefectCase kDefects[] = {
    {"Pimple1", &LumafenPhase5::pimple1, [](LumafenPhase5& s) { return s.pimpledone[0]; }, ThroatTool::Laser, true, false},
    {"Pimple2", &LumafenPhase5::pimple2, [](LumafenPhase5& s) { return s.pimpledone[1]; }, ThroatTool::Laser, true, false},
    {"Pimple3", &LumafenPhase5::pimple3, [](LumafenPhase5& s) { return s.pimpledone[2]; }, ThroatTool::Laser, true, false},
    {"Injury1", &LumafenPhase5::injury1, [](LumafenPhase5& s) { return s.injurydone[0]; }, ThroatTool::Tube, true, false},
    {"Injury2", &LumafenPhase5::injury2, [](LumafenPhase5& s) { return s.injurydone[1]; }, ThroatTool::Tube, true, false},
    {"Germ1", &LumafenPhase5::germ1, [](LumafenPhase5& s) { return s.germdone[0]; }, ThroatTool::Drill, true, true},
    {"Germ2", &LumafenPhase5::germ2, [](LumafenPhase5& s) { return s.germdone[1]; }, ThroatTool::Drill, true, true},
    {"Germ3", &LumafenPhase5::germ3, [](LumafenPhase5& s) { return s.germdone[2]; }, ThroatTool::Drill, true, true},
    {"Germ4", &LumafenPhase5::germ4, [](LumafenPhase5& s) { return s.germdone[3]; }, ThroatTool::Drill, true, true},
    {"Dust1", &LumafenPhase5::dust1, [](LumafenPhase5& s) { return s.dustdone[0]; }, ThroatTool::Cotton, false, false},
    {"Dust2", &LumafenPhase5::dust2, [](LumafenPhase5& s) { return s.dustdone[1]; }, ThroatTool::Cotton, false, false},
    {"Dust3", &LumafenPhase5::dust3, [](LumafenPhase5& s) { return s.dustdone[2]; }, ThroatTool::Cotton, false, false},
};

int allDone(LumafenPhase5& s) {
  int n = 0;
  for (const DefectCase& c : kDefects) n += c.done(s);
  return n;
}

class LumafenToolsTest : public LumafenFixture {
 protected:
  int started(const std::string& file) const {
    const std::vector<std::string> files = effectFiles();
    return static_cast<int>(std::count(files.begin(), files.end(), file));
  }
  // Works on the defect with its tool, move by move, until it is removed; the moves made.
  int work(const DefectCase& c) {
    VynImage* defect = scene->*c.defect;
    const Vec2 finger = fingerFor(c.tool, defect);
    pick(c.tool);
    int moves = 0;
    while (!c.done(*scene) && moves < 40) {
      workAt(finger, 1);
      ++moves;
    }
    lift();
    wait(0.4);  // the tool is back at its rest
    return moves;
  }
};

// Steered onto each defect in turn with the joystick, the child removes all twelve, each with
// its own tool laid where the tool's picture shows it working: 26 moves each.
TEST_F(LumafenToolsTest, TheLightSteeredOntoEachDefectLetsItsToolRemoveAllTwelve) {
  start();
  for (const DefectCase& c : kDefects) {
    SCOPED_TRACE(c.name);
    VynImage* defect = scene->*c.defect;
    const Vec2 spot = defect->position();
    EXPECT_GT(steerOnto(defect), 0);
    ASSERT_TRUE(scene->throatLight.lightcircle->boundingBox().intersectsRect(defect->boundingBox()));
    const int bigGerms = started("BIG Germ.m4a");
    EXPECT_EQ(work(c), 26);
    EXPECT_EQ(c.done(*scene), 1);
    EXPECT_EQ(defect->position(), refPt(10000, 10000));
    EXPECT_EQ(defect->isVisible(), !c.hides);
    EXPECT_EQ(scene->germburst->position(), spot);
    EXPECT_EQ(started("BIG Germ.m4a"), bigGerms + (c.germ ? 1 : 0));
  }
  EXPECT_EQ(allDone(*scene), 12);
  // Nothing happens when all are gone: the next button still leads on.
  EXPECT_EQ(sceneName(), "LumafenPhase5");
}

class LumafenFadeTest : public LumafenToolsTest, public ::testing::WithParamInterface<DefectCase> {};

// Each working move takes 10 from the opacity: 25 moves bring it from 255 to 5, the 26th
// removes the defect and starts the burst where it was.
TEST_P(LumafenFadeTest, TwentyFiveStepsFadeTheDefectAndTheTwentySixthRemovesIt) {
  start();
  const DefectCase& c = GetParam();
  VynImage* defect = scene->*c.defect;
  const Vec2 spot = defect->position();
  steerOnto(defect);
  pick(c.tool);
  const Vec2 finger = fingerFor(c.tool, defect);
  for (int step = 1; step <= 25; ++step) {
    workAt(finger, 1);
    ASSERT_EQ(defect->opacity(), 255 - 10 * step) << "step " << step;
    ASSERT_EQ(c.done(*scene), 0);
  }
  EXPECT_FALSE(scene->germburst->isActive());
  workAt(finger, 1);
  EXPECT_EQ(c.done(*scene), 1);
  EXPECT_EQ(defect->opacity(), 5);
  EXPECT_TRUE(scene->germburst->isActive());
  EXPECT_EQ(scene->germburst->position(), spot);
  // Done is done: further moves change nothing.
  workAt(finger, 3);
  EXPECT_EQ(defect->position(), refPt(10000, 10000));
  lift();
}

INSTANTIATE_TEST_SUITE_P(OneOfEachKind, LumafenFadeTest,
                         ::testing::Values(kDefects[1], kDefects[3], kDefects[7], kDefects[10]), CaseNameOf());

TEST_F(LumafenToolsTest, ADefectOutsideTheLightCannotBeWorkedOnHoweverOftenTheToolPasses) {
  start();
  // The light stands in the middle; the top-left germ and the top dust spot lie outside it.
  for (VynImage* defect : {scene->germ1, scene->dust1}) {
    ASSERT_FALSE(scene->throatLight.lightcircle->boundingBox().intersectsRect(defect->boundingBox()));
  }
  pick(ThroatTool::Drill);
  workAt(fingerFor(ThroatTool::Drill, scene->germ1), 60);
  lift();
  pick(ThroatTool::Cotton);
  workAt(fingerFor(ThroatTool::Cotton, scene->dust1), 60);
  lift();
  EXPECT_EQ(scene->germ1->opacity(), 255);
  EXPECT_EQ(scene->dust1->opacity(), 255);
  EXPECT_EQ(allDone(*scene), 0);
}

TEST_F(LumafenToolsTest, AToolWorksOnlyOnItsOwnKindOfDefect) {
  start();
  steerOnto(scene->germ3);
  for (ThroatTool wrong : {ThroatTool::Laser, ThroatTool::Tube, ThroatTool::Cotton}) {
    pick(wrong);
    workAt(fingerFor(wrong, scene->germ3), 30);
    lift();
    wait(0.4);
  }
  EXPECT_EQ(scene->germ3->opacity(), 255);
  EXPECT_EQ(scene->germdone[2], 0);
}

// The cotton stick over two dust spots at once works only on the first in the order dust1,
// dust2, dust3, and on the next once the first is gone.
TEST_F(LumafenToolsTest, TheCottonStickWorksOnOneDustSpotPerMoveInItsOrder) {
  start();
  scene->dust2->setPosition(scene->dust1->position() + Vec2(12, 0));
  steerOnto(scene->dust1);
  pick(ThroatTool::Cotton);
  const Vec2 between = scene->dust1->position() + Vec2(6, 0);
  workAt(between, 10);
  EXPECT_EQ(scene->dust1->opacity(), 155);
  EXPECT_EQ(scene->dust2->opacity(), 255);
  workAt(between, 16);
  EXPECT_EQ(scene->dustdone[0], 1);
  EXPECT_EQ(scene->dust2->opacity(), 255);
  workAt(between, 1);
  EXPECT_EQ(scene->dust2->opacity(), 245);
  lift();
}

// While the finger is above y 500 of the page the laser keeps its height and still follows across.
TEST_F(LumafenToolsTest, TheLasersHitPointKeepsItsHeightAboveTheLine) {
  start();
  pick(ThroatTool::Laser);
  workAt(refPt(300, 450), 1);
  const float pointY = scene->laserpoint->position().y;
  EXPECT_NEAR(pointY, layout::refY(450) + layout::refY(140), 1e-3f);
  EXPECT_NEAR(scene->laserbeam->position().y, layout::refY(450) + layout::refY(115), 1e-3f);
  EXPECT_NEAR(scene->lasertool->position().y, layout::refY(450), 1e-3f);
  workAt(refPt(200, 700), 1);
  EXPECT_EQ(scene->laserpoint->position().y, pointY);
  EXPECT_NEAR(scene->lasertool->position().y, layout::refY(450), 1e-3f);
  EXPECT_NEAR(scene->laserpoint->position().x, layout::refX(200) + layout::refX(130), 1e-3f);
  EXPECT_NEAR(scene->laserbeam->position().x, layout::refX(200) + layout::refX(100), 1e-3f);
  EXPECT_NEAR(scene->lasertool->position().x, layout::refX(200), 1e-3f);
  lift();
}

// --- pick and release ---------------------------------------------------------------------------

struct ToolCase {
  const char* name;
  ThroatTool tool;
  const char* sound;
  const char* buttonPicture;
  VynImage* LumafenPhase5::*held;  // the picture that follows the finger
  VynImage* LumafenPhase5::*hint;
  int LumafenPhase5::*state;
  Vec2 rest;
  int number;
};

void PrintTo(const ToolCase& c, std::ostream* out) { *out << c.name; }

const ToolCase kTools[] = {
    {"Cotton", ThroatTool::Cotton, "Cotton.mp3", "COTTONSTICKBTN.png", &LumafenPhase5::cottontool,
     &LumafenPhase5::cottonhint, &LumafenPhase5::cottonstate, {290, 160}, 1},
    {"Tube", ThroatTool::Tube, "phase4_Cream_Squeak.m4a", "tubebtn.png", &LumafenPhase5::tubetool,
     &LumafenPhase5::tubehint, &LumafenPhase5::tubestate, {430, 115}, 2},
    {"Laser", ThroatTool::Laser, "Laser.mp3", "laserbtn.png", &LumafenPhase5::lasertool, &LumafenPhase5::laserhint,
     &LumafenPhase5::laserstate, {540, 120}, 3},
    {"Drill", ThroatTool::Drill, "Drill.m4a", "drillbtn.png", &LumafenPhase5::drilltool, &LumafenPhase5::drillhint,
     &LumafenPhase5::drillstate, {672, 115}, 4},
};

class LumafenPickTest : public LumafenToolsTest, public ::testing::WithParamInterface<ToolCase> {
 protected:
  void expectAt(const engine::Node* node, Vec2 reference) {
    EXPECT_NEAR(node->position().x, layout::refX(reference.x), 0.01f);
    EXPECT_NEAR(node->position().y, layout::refY(reference.y), 0.01f);
  }
};

TEST_P(LumafenPickTest, APickPlaysItsSoundsBlanksTheButtonPopsTheToolAndBringsTheHint) {
  start();
  const ToolCase& c = GetParam();
  const size_t before = effectFiles().size();
  pick(c.tool);
  const std::vector<std::string> files = effectFiles();
  ASSERT_EQ(files.size(), before + 2);
  EXPECT_EQ(files[before], "Object Select.m4a");
  EXPECT_EQ(files[before + 1], c.sound);
  EXPECT_TRUE(engine::AudioEngine::shared().startedEffects().back().loop);
  EXPECT_EQ(scene->*c.state, 1);
  EXPECT_EQ(buttonOf(c.tool)->textureName(), "BLANKBTN.png");
  VynImage* tool = scene->*c.held;
  EXPECT_TRUE(tool->isVisible());
  // The pop: 1.3 at 0.15 s, 1 at 0.3 s, 1.1 at 0.4 s, 1 at 0.5 s (the pick's frame counts 0).
  const float s = layout::refScale(1);
  frames(9);
  EXPECT_NEAR(tool->scaleX(), 1.3f * s, 0.01f);
  frames(9);
  EXPECT_NEAR(tool->scaleX(), 1.0f * s, 0.01f);
  frames(6);
  EXPECT_NEAR(tool->scaleX(), 1.1f * s, 0.01f);
  frames(6);
  EXPECT_NEAR(tool->scaleX(), 1.0f * s, 0.01f);
  expectAt(scene->*c.hint, {130, 220});
  if (c.tool == ThroatTool::Laser) {
    EXPECT_TRUE(scene->laserbeam->isVisible());
  }
  lift();
}

TEST_P(LumafenPickTest, AReleasedToolFliesBackAndItsButtonGetsItsPictureBackLater) {
  start();
  const ToolCase& c = GetParam();
  pick(c.tool);
  workAt(refPt(384, 400), 3);
  VynImage* tool = scene->*c.held;
  lift();
  EXPECT_EQ(scene->*c.state, 0);
  EXPECT_EQ(scene->releasedtool, c.number);
  EXPECT_TRUE(engine::AudioEngine::shared().playingEffects().empty());
  frames(10);  // 0.17 s after the release (its frame counts 0)
  EXPECT_TRUE(tool->isVisible());
  EXPECT_EQ(buttonOf(c.tool)->textureName(), "BLANKBTN.png");
  frames(7);  // a frame before 0.3 s
  EXPECT_TRUE(tool->isVisible());
  EXPECT_EQ(buttonOf(c.tool)->textureName(), "BLANKBTN.png");
  frames(1);  // 0.3 s: back at rest and hidden, the button's own picture back
  expectAt(tool, c.rest);
  EXPECT_FALSE(tool->isVisible());
  EXPECT_EQ(buttonOf(c.tool)->textureName(), c.buttonPicture);
  EXPECT_EQ(scene->releasedtool, 0);
  expectAt(scene->*c.hint, {-100, 220});
  if (c.tool == ThroatTool::Laser) {
    expectAt(scene->laserpoint, {670, 260});
    expectAt(scene->laserbeam, {640, 245});
    EXPECT_FALSE(scene->laserbeam->isVisible());
  }
  // The timer runs on, idle, and the next pick takes it away.
  wait(1.0);
  EXPECT_EQ(buttonOf(c.tool)->textureName(), c.buttonPicture);
  pick(c.tool);
  EXPECT_EQ(buttonOf(c.tool)->textureName(), "BLANKBTN.png");
  wait(1.0);
  EXPECT_EQ(buttonOf(c.tool)->textureName(), "BLANKBTN.png");
  lift();
}

INSTANTIATE_TEST_SUITE_P(Tools, LumafenPickTest, ::testing::ValuesIn(kTools), CaseNameOf());

// --- two fingers and leaving --------------------------------------------------------------------

// One finger on the knob, another with the drill: both work; lifting either ends the steering
// and gives the drill back, and the finger left down moves nothing any more.
TEST_F(LumafenToolsTest, TwoFingersSteerAndDrillTogetherWithoutAStuckLight) {
  start();
  touchDown(scene->throatLight.joystickcentre, 0);
  frames(1);
  touchMove(zonePoint(1, 0), 0);
  pick(ThroatTool::Drill, 1);
  EXPECT_TRUE(scene->throatLight.joystickactive);
  EXPECT_EQ(scene->drillstate, 1);
  const Vec2 light = scene->throatLight.lightcircle->position();
  frames(5);
  EXPECT_EQ(scene->throatLight.lightcircle->position(), light + Vec2(25, 0));
  workAt(refPt(300, 400), 3, 1);
  EXPECT_EQ(scene->drilltool->position(), scene->touchpoint);
  EXPECT_EQ(scene->throatLight.joystickknob->position(),
            zonePoint(1, 0));  // a finger outside the circle leaves the knob
  lift(1);
  EXPECT_FALSE(scene->throatLight.joystickactive);
  EXPECT_EQ(scene->drillstate, 0);
  const Vec2 stopped = scene->throatLight.lightcircle->position();
  touchMove(zonePoint(0, 1), 0);
  frames(10);
  EXPECT_EQ(scene->throatLight.lightcircle->position(), stopped);
  EXPECT_EQ(scene->throatLight.joystickknob->position(), scene->throatLight.joystickcentre);
  touchUp(zonePoint(0, 1), 0);
  frames(1);
  EXPECT_EQ(scene->throatLight.lightvelocity, Vec2(0, 0));
  EXPECT_TRUE(engine::AudioEngine::shared().playingEffects().empty());
}

// Left with the light moving, a tool held, a burst running and the bag moving: the title comes
// at once and nothing of the scene runs on (the sanitizer build checks the memory).
TEST_F(LumafenToolsTest, LeavingInTheMiddleOfEverythingIsClean) {
  start();
  steerOnto(scene->pimple1);
  pick(ThroatTool::Laser, 1);
  workAt(fingerFor(ThroatTool::Laser, scene->pimple1), 25, 1);
  tap(scene->bagmenu->position());
  touchDown(scene->throatLight.joystickcentre, 0);
  touchMove(zonePoint(0, -1), 0);
  frames(3);
  workAt(fingerFor(ThroatTool::Laser, scene->pimple1), 1, 1);
  EXPECT_TRUE(scene->germburst->isActive());
  const Vec2 east = zonePoint(1, 0);  // the scene is gone once the title is on stage
  EXPECT_TRUE(engine::Director::shared().handleBackKey());
  frames(2);
  scene = nullptr;
  EXPECT_EQ(sceneName(), "HomeScreen");
  touchMove(east, 0);
  touchUp(east, 0);
  touchUp(refPt(300, 300), 1);
  wait(2.0);
  EXPECT_EQ(sceneName(), "HomeScreen");
}

}  // namespace
