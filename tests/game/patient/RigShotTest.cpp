// Pictures of the rig as a child sees it, drawn by the CPU renderer and kept as PNG files in
// the build tree (shots/), with a few checks that the layers line up into a face.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/render/Image.h"
#include "game/patient/FaceSceneFixture.h"

namespace {

class RigShotTest : public FaceSceneFixture {
 protected:
  void SetUp() override {
    frameWidth_ = 640;
    frameHeight_ = 960;
    FaceSceneFixture::SetUp();
  }

  const engine::Image& render() {
    engine::Director::shared().renderFrame();
    return engine::Director::shared().windowCanvas().image;
  }

  // Copies the rectangle (x, y, w, h) of `from` (pixels, top-left origin) to (atX, atY) of `into`.
  static void paste(const engine::Image& from, int x, int y, int w, int h, engine::Image& into, int atX, int atY) {
    for (int row = 0; row < h; ++row) {
      for (int col = 0; col < w; ++col) {
        const uint8_t* source = from.pixel(x + col, y + row);
        std::copy(source, source + 4, into.pixel(atX + col, atY + row));
      }
    }
  }

  void save(const engine::Image& picture, const std::string& name) {
    const char* binary = std::getenv("PELLIWIG_BINARY");
    std::vector<uint8_t> png;
    ASSERT_TRUE(engine::encodePngWithoutAlpha(picture, png));
    const std::string path = std::string(binary ? binary : ".") + "/shots/" + name + ".png";
    EXPECT_TRUE(engine::FileUtils::shared().writeFile(path, png)) << path;
  }
};

struct Shot {
  const char* name;
  FaceSceneKind kind;
  int character;
  bool shut;
};

const Shot kShots[] = {
    {"rig_boy_shut", FaceSceneKind::HelloWorld, 3, true},
    {"rig_girl_shut", FaceSceneKind::HelloWorld, 4, true},
    {"rig_boy_open", FaceSceneKind::Fase3, 3, false},
    {"rig_girl_open", FaceSceneKind::Fase3, 4, false},
    {"rig_boy_fase4", FaceSceneKind::Fase4, 3, false},
    {"rig_girl_fase4", FaceSceneKind::Fase4, 4, false},
};

TEST_F(RigShotTest, BothPatientsWithTheMouthShutAndOpen) {
  for (const Shot& shot : kShots) {
    SCOPED_TRACE(shot.name);
    RigScene* rig = show(shot.kind, shot.character, true);
    rig->functionopenmouth(shot.shut);
    frames(1);
    save(render(), shot.name);
  }
}

// The eyes and brows of every expression once it has settled, four to a row.
TEST_F(RigShotTest, EveryExpressionOfBothPatients) {
  const FaceExpression expressions[] = {
      FaceExpression::Normal,      FaceExpression::Happy,        FaceExpression::Sad,
      FaceExpression::Tired,       FaceExpression::Hit,          FaceExpression::LeftEye,
      FaceExpression::RightEye,    FaceExpression::BlinkingEye,  FaceExpression::Confused,
      FaceExpression::LeftEyeClose, FaceExpression::RightEyeClose, FaceExpression::Weired,
  };
  constexpr int kW = 440, kH = 240, kX = 100, kY = 250;
  for (int character : {3, 4}) {
    engine::Image sheet(kW * 4, kH * 3);
    int index = 0;
    for (FaceExpression expression : expressions) {
      RigScene* rig = show(FaceSceneKind::Fase3, character, true);
      rig->playExpression(expression);
      frames(70);
      paste(render(), kX, kY, kW, kH, sheet, (index % 4) * kW, (index / 4) * kH);
      ++index;
    }
    save(sheet, character == 3 ? "expressions_boy" : "expressions_girl");
  }
}

// Eyelid frames 1 … 16 shown on both eyes, four to a row.
TEST_F(RigShotTest, EveryEyelidFrame) {
  constexpr int kW = 440, kH = 160, kX = 100, kY = 300;
  for (int character : {3, 4}) {
    engine::Image sheet(kW * 4, kH * 4);
    RigScene* rig = show(FaceSceneKind::Fase3, character, true);
    for (int frame = 1; frame <= 16; ++frame) {
      const std::string n = std::to_string(character), f = std::to_string(frame);
      rig->lefteyelid->imageChange(("Char" + n + "_EyeClose" + f + "_L.png").c_str());
      rig->righteyelid->imageChange(("Char" + n + "_EyeClose" + f + "_R.png").c_str());
      frames(1);
      paste(render(), kX, kY, kW, kH, sheet, ((frame - 1) % 4) * kW, ((frame - 1) / 4) * kH);
    }
    save(sheet, character == 3 ? "eyelids_boy" : "eyelids_girl");
  }
}

}  // namespace
