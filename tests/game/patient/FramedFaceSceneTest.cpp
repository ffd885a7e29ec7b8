// A face scene carries the treatment frame as well: PhaseScene<FaceScene> builds both, and the
// frame's touches, the rig's follow, double tap and timer work side by side.
#include "common/GameGlobals.h"
#include "game/patient/FaceSceneFixture.h"
#include "phases/PhaseScene.h"
#include "phases/PhaseSceneTable.h"

namespace {

using engine::Vec2;

// Built the way Fase3 builds its frame and its patient.
class FramedFace : public PhaseScene<FaceScene> {
 public:
  // The frame settings and the face kind are passed separately and must name the same phase;
  // nothing here derives one from the other.
  FramedFace() : PhaseScene(phase_frames::fase3(), FaceSceneKind::Fase3) {}
  static FramedFace* create() { return engine::createAutoreleased<FramedFace>(); }

  // Reads char_selected for both the rest positions and the body, so that global has to be set
  // before create() is called. The rest positions are set first, in the same order as
  // RigScene::create.
  bool init() override {
    if (!FaceScene::init()) return false;
    setKeypadEnabled(true);
    functionsetrestpos(char_selected);
    setTouchEnabled(true);
    functioncreatebody(char_selected);
    functionhidedirt(true);
    functionopenmouth(false);
    functiontounganimation(true);
    functionhidedirt(false);
    functioninterfacebutton();
    checksound();
    startRandomExpressions();
    return true;
  }
  // The point is stored first because the follow takes no argument and works from touchpoint; the
  // frame's button check then gets the same point.
  void xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) override {
    storeTouchPoint(touches);
    functionfacefollow();
    functionsettingtouch(touchpoint);
  }
  void xtTouchesEnded(const engine::TouchSet& touches, engine::Ref*) override {
    storeTouchPoint(touches);
    functionfacerest();
  }
};

class FramedFaceSceneTest : public FaceSceneFixture {
 protected:
  // Sets the patient before creating the layer, since init() builds from it. The one frame run
  // here brings the scene on stage and already counts toward the random face's six seconds.
  FramedFace* showFramed(int character) {
    char_selected = character;
    FramedFace* layer = FramedFace::create();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer, 0);
    engine::Director::shared().replaceScene(scene);
    frames(1);
    return layer;
  }
};

TEST_F(FramedFaceSceneTest, TheFrameAndThePatientShareOneLayer) {
  FramedFace* scene = showFramed(3);
  ASSERT_NE(scene->settingimage, nullptr);
  ASSERT_NE(scene->nextmenu, nullptr);
  ASSERT_NE(scene->face, nullptr);
  EXPECT_EQ(scene->patient(), 3);
  EXPECT_EQ(scene->settingimage->parent(), scene);
  EXPECT_EQ(scene->face->parent(), scene);
  EXPECT_EQ(scene->phaseSettings().name, phase_frames::fase3().name);
  EXPECT_EQ(scene->faceLayout().kind, FaceSceneKind::Fase3);
  EXPECT_TRUE(scene->tongue->isVisible());
  // The single running action comes from functiontounganimation(true) in init(), and it must
  // survive the setup calls that follow it.
  EXPECT_EQ(scene->tongue->numberOfRunningActions(), 1u);
}

TEST_F(FramedFaceSceneTest, FollowDoubleTapAndTimerWorkUnderTheFrame) {
  FramedFace* scene = showFramed(4);
  const Vec2 finger(200, 200);
  touchDown(finger);
  const Vec2 rest = ref(scene->restpos[RigPart::RightEyeball]);
  EXPECT_NEAR(scene->righteyeball->position().x, rest.x + (finger.x - rest.x) * 0.07f, 1e-3);
  touchUp(finger);
  // The touch above already counts as the first tap, so one more tap after this short gap
  // completes the double tap.
  frames(3);
  tap(finger);
  // Lets the double-tap wait run out, after which the weird face shows for one second.
  wait(0.3);
  EXPECT_EQ(scene->normalface, 0);
  EXPECT_EQ(scene->lefteyebrow->textureName(), "Char4_Eyebrow3_L.png");
  wait(1.0);
  EXPECT_EQ(scene->normalface, 1);
  // Fase3's single random face 6 s after the scene came on stage (1.37 s have passed).
  wait(4.4);
  // The frame in showFramed, 3 frames here, 0.3 s and 1.0 s make 82 frames, about 1.37 s. With 4.4
  // s more the clock is near 5.77 s, just short of six.
  EXPECT_EQ(scene->randomexpressionno, 0);
  wait(0.5);
  // Now near 6.27 s. Drawn numbers run from 1 to 10, so a value other than 0 means the timer has
  // fired.
  EXPECT_NE(scene->randomexpressionno, 0);
}

}  // namespace
