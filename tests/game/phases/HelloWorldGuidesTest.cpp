// The placeholder pictures show the way that works: a child who lays a tool on the dark outline
// shown for it, puts the needle's tip on the injection mark, or holds a working tool over the
// part it works on, gets the tool applied. Each case picks the tool from the panel and, in one
// move, lays it exactly on its guide.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/base/Geometry.h"
#include "game/phases/HelloWorldFixture.h"
#include "kit/VynImage.h"

using engine::Vec2;

namespace {

// The point of a held tool's picture that the child lays on the guide: a fraction of the picture
// (from its lower-left corner) and a shift in its pixels.
struct PicturePoint {
  Vec2 fraction;
  Vec2 pixels;
};

const PicturePoint kWholePicture{{0.5f, 0.5f}, {0, 0}};
// The generated syringe's needle tip: on the left edge, 30 pixels below the middle.
const PicturePoint kNeedleTip{{0, 0.5f}, {0, -30}};
// The generated dryer's nozzle, where its air comes out: the middle of the left edge.
const PicturePoint kNozzle{{0, 0.5f}, {0, 0}};

// The held picture, the guide it is laid on and the tool's state, reached through the scene.
struct GuideParts {
  VynImage* const& held;
  VynImage* const& guide;  // read once the tool is held: some guides are made or moved by the pick
  const int& state;
};

struct GuideCase {
  const char* name;
  Tool tool;
  Vec2 pick;  // the button's slot (reference units)
  PicturePoint laid;
  int applied;
  bool works;  // applied by working a while on the guide rather than by reaching it
  GuideParts (*parts)(const HelloWorld& scene);
};

void PrintTo(const GuideCase& c, std::ostream* out) { *out << c.name; }

const GuideCase kGuideCases[] = {
    {"LampOnItsOutline", Tool::Lamp, {384, 60}, kWholePicture, 2, false,
     [](const HelloWorld& s) -> GuideParts { return {s.lamp.lighttool, s.lamp.lightoutline, s.lamp.lightstate}; }},
    {"SkinWrapperOnItsOutline", Tool::SkinWrapper, {384, 60}, kWholePicture, 3, false,
     [](const HelloWorld& s) -> GuideParts {
       return {s.skinWrapper.skinwrappertool, s.skinWrapper.skinwrapperoutline, s.skinWrapper.skinwrapperstate};
     }},
    {"TonguePresserOnItsOutline", Tool::TonguePresser, {384, 60}, kWholePicture, 3, false,
     [](const HelloWorld& s) -> GuideParts {
       return {s.tonguePresser.tonguepresstool, s.tonguePresser.tonguepressoutline, s.tonguePresser.tonguepressstate};
     }},
    {"NeedleTipOnTheInjectionMark", Tool::Injection, {384, 60}, kNeedleTip, 2, false,
     [](const HelloWorld& s) -> GuideParts { return {s.injection.injectionbtn, s.injectmark, s.injection.injectionstate}; }},
    {"BracesOnTheScannedTooth", Tool::Braces, {384, 60}, kWholePicture, 3, false,
     [](const HelloWorld& s) -> GuideParts { return {s.braces.bracesbtn, s.scanner.scandent, s.braces.bracesstate}; }},
    {"DryerNozzleOnTheTeeth", Tool::Dryer, {400, 60}, kNozzle, 3, true,
     [](const HelloWorld& s) -> GuideParts { return {s.dryer.dryertool, s.dent, s.dryer.dryerstate}; }},
    {"DrillOnTheDrilledSpot", Tool::Drill, {384, 60}, kWholePicture, 3, true,
     [](const HelloWorld& s) -> GuideParts { return {s.drill.drilltool, s.drill.drilledmark, s.drill.drillstate}; }},
};

class HelloWorldGuidesTest : public HelloWorldFixture, public ::testing::WithParamInterface<GuideCase> {
 protected:
  // Where the finger goes so that `point` of the held picture lies on `target`: the picture
  // follows the finger without turning, so the offset between the two stays as it is now.
  static Vec2 fingerFor(const engine::Node* held, const PicturePoint& point, Vec2 target) {
    const engine::Size size = held->contentSize();
    const Vec2 inPicture(size.width * point.fraction.x + point.pixels.x, size.height * point.fraction.y + point.pixels.y);
    return target + (held->position() - held->convertToWorldSpace(inPicture));
  }
};

TEST_P(HelloWorldGuidesTest, AToolLaidOnItsGuideIsApplied) {
  const GuideCase& c = GetParam();
  start();
  playUntil(c.tool);
  const GuideParts tool = c.parts(*hello);
  down(c.pick);
  ASSERT_NE(tool.state, c.applied);
  const Vec2 finger = fingerFor(tool.held, c.laid, tool.guide->position());
  frames(1);
  moveAt(finger);
  // A working tool keeps working while the finger rests there (a finger is never quite still).
  for (int i = 0; c.works && i < 150 && tool.state != c.applied; ++i) {
    frames(1);
    moveAt(finger + Vec2(static_cast<float>((i + 1) % 2), 0));
  }
  EXPECT_EQ(tool.state, c.applied);
}

INSTANTIATE_TEST_SUITE_P(Tools, HelloWorldGuidesTest, ::testing::ValuesIn(kGuideCases),
                         [](const ::testing::TestParamInfo<GuideCase>& row) { return std::string(row.param.name); });

}  // namespace
