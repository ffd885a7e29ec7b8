/*
 * Exercises method lookups and calls through JavaBridge, with a RecordingJavaSide in the place of
 * Java. A typical test installs a side, fills JavaMethod descriptions by lookup, calls through
 * them, then compares what the side recorded with what was expected. Calls that cannot be made
 * must leave that record untouched, and the number of log lines tells a silent skip from a
 * reported one. The installed side and the log sink outlive a single test, so the fixture saves
 * and restores both.
 */
#include "engine/platform/JavaBridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/RecordingJavaSide.h"

using engine::JavaBridge;
using engine::JavaMethod;
using engine::JavaObject;
using engine::RecordingJavaSide;

namespace {

// JNI form of the class name, with slashes. The recorded calls begin with this same text, so the
// expected lists below must change along with it.
const char* const kActivity = "com/vantorel/pelliwig/Pelliwig";
// JNI signature of a method that takes nothing and returns an object of the class above; the two
// constants have to name the same class.
const char* const kGetInstance = "()Lcom/vantorel/pelliwig/Pelliwig;";

class JavaBridgeTest : public ::testing::Test {
 protected:
  // Each test starts with no side installed, whatever ran before, and installs its own if it needs
  // one.
  void SetUp() override {
    previousSide_ = JavaBridge::side();
    JavaBridge::setSide(nullptr);
    // The sink captures this fixture, so it must be replaced before the fixture is destroyed;
    // TearDown does that.
    previousSink_ = engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
  }
  // Sides installed by the tests are locals of the test body, so the bridge must be pointed back
  // to the earlier side before anything uses it again.
  void TearDown() override {
    engine::setLogSink(previousSink_);
    JavaBridge::setSide(previousSide_);
  }

  std::vector<std::string> logLines_;

 private:
  // Not owned: kept just to be handed back in TearDown.
  engine::JavaSide* previousSide_ = nullptr;
  engine::LogSink previousSink_;
};

TEST_F(JavaBridgeTest, WithoutJavaSideLookupsFailQuietlyAndCallsAreSkipped) {
  JavaMethod getInstance;
  EXPECT_FALSE(JavaBridge::getStaticMethodInfo(getInstance, kActivity, "getInstance", kGetInstance));
  EXPECT_FALSE(getInstance.found);
  JavaMethod openWebview;
  EXPECT_FALSE(JavaBridge::getMethodInfo(openWebview, kActivity, "openWebview", "()V"));

  // The failed lookup left found false, and the result is an empty object that the next call has
  // to tolerate as well.
  const JavaObject activity = JavaBridge::callStaticObjectMethod(getInstance);
  EXPECT_FALSE(activity);
  JavaBridge::callVoidMethod(activity, openWebview);
  JavaBridge::callStaticVoidMethod(getInstance, "market://details?id=x");
  // The streamed front() is evaluated only if the expectation fails, which means there is a line
  // to show.
  EXPECT_TRUE(logLines_.empty()) << logLines_.front();
}

TEST_F(JavaBridgeTest, LookupFillsTheMethodDescription) {
  RecordingJavaSide side;
  JavaBridge::setSide(&side);
  JavaMethod method;
  ASSERT_TRUE(JavaBridge::getStaticMethodInfo(method, kActivity, "getInstance", kGetInstance));
  EXPECT_TRUE(method.found);
  EXPECT_TRUE(method.isStatic);
  EXPECT_EQ(method.className, kActivity);
  EXPECT_EQ(method.name, "getInstance");
  EXPECT_EQ(method.signature, kGetInstance);
  // Reuses the description filled by the static lookup, so this one has to overwrite isStatic and
  // not just leave it set.
  ASSERT_TRUE(JavaBridge::getMethodInfo(method, kActivity, "openWebview", "()V"));
  EXPECT_FALSE(method.isStatic);
  EXPECT_TRUE(side.calls().empty()) << "a lookup is not a call";
}

TEST_F(JavaBridgeTest, RecordingSideRecordsEachCallAsClassDotMethod) {
  RecordingJavaSide side;
  JavaBridge::setSide(&side);
  JavaMethod getInstance;
  JavaMethod openWebview;
  JavaMethod openUrl;
  ASSERT_TRUE(JavaBridge::getStaticMethodInfo(getInstance, kActivity, "getInstance", kGetInstance));
  ASSERT_TRUE(JavaBridge::getMethodInfo(openWebview, kActivity, "openWebview", "()V"));
  ASSERT_TRUE(JavaBridge::getStaticMethodInfo(openUrl, kActivity, "openURL", "(Ljava/lang/String;)V"));

  const JavaObject activity = JavaBridge::callStaticObjectMethod(getInstance);
  EXPECT_TRUE(activity);
  JavaBridge::callVoidMethod(activity, openWebview);
  JavaBridge::callStaticVoidMethod(openUrl, "market://details?id=com.example.game");

  // Calls of all three kinds land in one list, in the order they were made; the text argument is
  // kept in a separate list.
  EXPECT_EQ(side.calls(), (std::vector<std::string>{"com/vantorel/pelliwig/Pelliwig.getInstance",
                                                    "com/vantorel/pelliwig/Pelliwig.openWebview",
                                                    "com/vantorel/pelliwig/Pelliwig.openURL"}));
  EXPECT_EQ(side.stringArguments(), (std::vector<std::string>{"market://details?id=com.example.game"}));
  EXPECT_TRUE(logLines_.empty());
  side.clear();
  EXPECT_TRUE(side.calls().empty());
  EXPECT_TRUE(side.stringArguments().empty());
}

TEST_F(JavaBridgeTest, RefusedLookupSkipsTheCallsThatDependOnIt) {
  RecordingJavaSide side;
  // The refusal is for one method of the class, so the lookup of openWebview further down still
  // succeeds.
  side.refuse(kActivity, "getInstance");
  JavaBridge::setSide(&side);
  JavaMethod getInstance;
  EXPECT_FALSE(JavaBridge::getStaticMethodInfo(getInstance, kActivity, "getInstance", kGetInstance));
  EXPECT_FALSE(JavaBridge::callStaticObjectMethod(getInstance));
  JavaMethod openWebview;
  ASSERT_TRUE(JavaBridge::getMethodInfo(openWebview, kActivity, "openWebview", "()V"));
  // The method is valid here and the object is empty, which shows that an empty object is enough
  // to stop the call.
  JavaBridge::callVoidMethod(JavaObject(), openWebview);
  EXPECT_TRUE(side.calls().empty());
}

TEST_F(JavaBridgeTest, NullActivityIsNotCalled) {
  RecordingJavaSide side;
  // Unlike a refused lookup, getInstance is found and really called, and so recorded; it is the
  // result that is null.
  side.setReturnsNullObjects(true);
  JavaBridge::setSide(&side);
  JavaMethod getInstance;
  JavaMethod openWebview;
  ASSERT_TRUE(JavaBridge::getStaticMethodInfo(getInstance, kActivity, "getInstance", kGetInstance));
  ASSERT_TRUE(JavaBridge::getMethodInfo(openWebview, kActivity, "openWebview", "()V"));
  const JavaObject activity = JavaBridge::callStaticObjectMethod(getInstance);
  EXPECT_FALSE(activity);
  JavaBridge::callVoidMethod(activity, openWebview);
  EXPECT_EQ(side.calls(), std::vector<std::string>{"com/vantorel/pelliwig/Pelliwig.getInstance"});
  // The whole sequence logs a single line, whereas with no side installed the same steps log
  // nothing.
  EXPECT_EQ(logLines_.size(), 1u);
}

// Class, method name and signature are emptied in turn while the other two stay valid, so each
// check is tested by itself.
TEST_F(JavaBridgeTest, EmptyNamesAreNotLookedUp) {
  RecordingJavaSide side;
  JavaBridge::setSide(&side);
  JavaMethod method;
  EXPECT_FALSE(JavaBridge::getStaticMethodInfo(method, "", "getInstance", kGetInstance));
  EXPECT_FALSE(JavaBridge::getStaticMethodInfo(method, kActivity, "", kGetInstance));
  EXPECT_FALSE(JavaBridge::getStaticMethodInfo(method, kActivity, "getInstance", ""));
}

// A call is made only with a method of the kind and signature that call passes to Java.
struct MismatchCase {
  const char* name;
  // Chooses the lookup that fills the method, and with it whether the method counts as static.
  bool lookUpStatic;
  const char* signature;
  // The call to attempt with the method, chosen so that its kind or its signature does not fit.
  enum Call { StaticObject, Void, StaticVoidString } call;
};

void PrintTo(const MismatchCase& c, std::ostream* out) { *out << c.name; }

// Takes the fixture from JavaBridgeTest and adds parameters through WithParamInterface, because
// TestWithParam would bring in a second Test base class.
class JavaBridgeMismatchTest : public JavaBridgeTest, public ::testing::WithParamInterface<MismatchCase> {};

TEST_P(JavaBridgeMismatchTest, MismatchedCallIsSkippedWithOneLogLine) {
  const MismatchCase& c = GetParam();
  RecordingJavaSide side;
  JavaBridge::setSide(&side);
  JavaMethod method;
  // The lookup has to succeed, so that what stops the call later is the mismatch and not a missing
  // method.
  if (c.lookUpStatic) {
    ASSERT_TRUE(JavaBridge::getStaticMethodInfo(method, kActivity, "method", c.signature));
  } else {
    ASSERT_TRUE(JavaBridge::getMethodInfo(method, kActivity, "method", c.signature));
  }
  // Non-null and tied to the installed side, so the object gives no reason of its own to skip the
  // call.
  const JavaObject object(std::make_shared<int>(1), &side);
  switch (c.call) {
    case MismatchCase::StaticObject: EXPECT_FALSE(JavaBridge::callStaticObjectMethod(method)); break;
    case MismatchCase::Void: JavaBridge::callVoidMethod(object, method); break;
    case MismatchCase::StaticVoidString: JavaBridge::callStaticVoidMethod(method, "text"); break;
  }
  EXPECT_TRUE(side.calls().empty());
  EXPECT_EQ(logLines_.size(), 1u);
}

// Some rows have the wrong kind and others the wrong signature. For example, "()I" is looked up as
// static, which suits callStaticObjectMethod, but it returns an int where an object is required,
// so the call is skipped and one line is logged.
INSTANTIATE_TEST_SUITE_P(
    Calls, JavaBridgeMismatchTest,
    ::testing::Values(MismatchCase{"InstanceMethodCalledStatically", false, kGetInstance, MismatchCase::StaticObject},
                      MismatchCase{"StaticObjectReturningNothing", true, "()V", MismatchCase::StaticObject},
                      MismatchCase{"StaticObjectReturningInt", true, "()I", MismatchCase::StaticObject},
                      MismatchCase{"StaticObjectTakingArgument", true, "(I)Ljava/lang/Object;", MismatchCase::StaticObject},
                      MismatchCase{"StaticMethodCalledOnObject", true, "()V", MismatchCase::Void},
                      MismatchCase{"VoidTakingArgument", false, "(I)V", MismatchCase::Void},
                      MismatchCase{"VoidReturningObject", false, "()Ljava/lang/Object;", MismatchCase::Void},
                      MismatchCase{"StringCallOnInstanceMethod", false, "(Ljava/lang/String;)V", MismatchCase::StaticVoidString},
                      MismatchCase{"StringCallTakingInt", true, "(I)V", MismatchCase::StaticVoidString},
                      MismatchCase{"StringCallTakingNothing", true, "()V", MismatchCase::StaticVoidString}),
    [](const ::testing::TestParamInfo<MismatchCase>& param) { return param.param.name; });

TEST_F(JavaBridgeTest, MethodsAndObjectsOfAReplacedSideAreNotUsed) {
  RecordingJavaSide first;
  RecordingJavaSide second;
  JavaBridge::setSide(&first);
  JavaMethod getInstance;
  JavaMethod openWebview;
  ASSERT_TRUE(JavaBridge::getStaticMethodInfo(getInstance, kActivity, "getInstance", kGetInstance));
  ASSERT_TRUE(JavaBridge::getMethodInfo(openWebview, kActivity, "openWebview", "()V"));
  const JavaObject firstActivity = JavaBridge::callStaticObjectMethod(getInstance);

  JavaBridge::setSide(&second);
  // The method was looked up on the first side, so it is refused although the second side is
  // installed and would know the same class.
  EXPECT_FALSE(JavaBridge::callStaticObjectMethod(getInstance));
  JavaMethod freshWebview;
  ASSERT_TRUE(JavaBridge::getMethodInfo(freshWebview, kActivity, "openWebview", "()V"));
  // Here the method is fresh and the object is old, which shows that the object's side is checked
  // too.
  JavaBridge::callVoidMethod(firstActivity, freshWebview);
  EXPECT_TRUE(second.calls().empty());
  // The one call is getInstance, made before the switch.
  EXPECT_EQ(first.calls().size(), 1u);
  // One line for each of the two refused calls.
  EXPECT_EQ(logLines_.size(), 2u);
}

}  // namespace
