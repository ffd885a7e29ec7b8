/*
 * Checks that openURL logs each text and adds it to a bounded record, without calling the
 * installed Java side. The record and the class path are shared state, so the fixture clears the
 * first and the class path test restores the second.
 */
#include "engine/platform/OpenUrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/RecordingJavaSide.h"

namespace {

class OpenUrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::clearOpenedUrls();
    previousSide_ = engine::JavaBridge::side();
    engine::JavaBridge::setSide(&side_);
    // The sink refers to this fixture's logLines_, so TearDown must put the old one back.
    previousSink_ = engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
  }
  void TearDown() override {
    engine::setLogSink(previousSink_);
    engine::JavaBridge::setSide(previousSide_);
    engine::clearOpenedUrls();
  }

  // A member, so it still exists when TearDown uninstalls it.
  engine::RecordingJavaSide side_;
  std::vector<std::string> logLines_;

 private:
  engine::JavaSide* previousSide_ = nullptr;
  engine::LogSink previousSink_;
};

TEST_F(OpenUrlTest, TheRecordKeepsOnlyTheLatestTexts) {
  // Overfills the record several times. With a limit of 10, 37 texts would be opened and "url 27"
  // to "url 36" would remain.
  const std::size_t opened = engine::kMaxOpenedUrlRecords * 3 + 7;
  for (std::size_t i = 0; i < opened; ++i) engine::openURL("url " + std::to_string(i));
  ASSERT_EQ(engine::openedUrls().size(), engine::kMaxOpenedUrlRecords);
  EXPECT_EQ(engine::openedUrls().front(), "url " + std::to_string(opened - engine::kMaxOpenedUrlRecords));
  EXPECT_EQ(engine::openedUrls().back(), "url " + std::to_string(opened - 1));
}

TEST_F(OpenUrlTest, WithoutVirtualMachineTextIsLoggedAndRecorded) {
  engine::openURL("market://details?id=com.example.game");
  engine::openURL("admobb7f2d94e6c8a0f3");
  engine::openURL("");
  EXPECT_EQ(engine::openedUrls(),
            (std::vector<std::string>{"market://details?id=com.example.game", "admobb7f2d94e6c8a0f3", ""}));
  // The empty text counts too: it is logged and recorded like the others.
  ASSERT_EQ(logLines_.size(), 3u);
  EXPECT_NE(logLines_[0].find("market://details?id=com.example.game"), std::string::npos);
  EXPECT_NE(logLines_[1].find("admobb7f2d94e6c8a0f3"), std::string::npos);
  EXPECT_TRUE(side_.calls().empty()) << "the desktop does not pretend to reach Java";
}

TEST_F(OpenUrlTest, ClearEmptiesTheRecord) {
  engine::openURL("one");
  engine::clearOpenedUrls();
  engine::openURL("two");
  EXPECT_EQ(engine::openedUrls(), std::vector<std::string>{"two"});
}

TEST(OpenUrlClassTest, ClassPathIsASetting) {
  // A copy, so that the setting can be put back after it is changed.
  const std::string original = engine::openUrlClass();
  EXPECT_FALSE(original.empty());
  engine::setOpenUrlClass("org/example/Other");
  EXPECT_EQ(engine::openUrlClass(), "org/example/Other");
  engine::setOpenUrlClass(original);
}

}  // namespace
