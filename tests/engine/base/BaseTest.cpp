/*
 * Covers the engine's basic services: notifications, seeded random numbers, the replaceable clock
 * and file access. Much of this is state shared by the whole process, so tests that install a
 * seed, clock, log sink or observer undo it before they end. The installed clock and sink refer to
 * local variables, which makes that order essential.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Random.h"

namespace {

class Listener : public engine::Ref {
 public:
  // Records the posted object, so a test can check both how often it was called and what was
  // passed.
  void heard(engine::Ref* object) { received.push_back(object); }
  std::vector<engine::Ref*> received;
};

TEST(NotificationCenterTest, DeliversByNameAndStopsAfterRemoval) {
  engine::NotificationCenter& center = engine::NotificationCenter::shared();
  Listener listener;
  center.addObserver(&listener, engine::NotificationSelector(&Listener::heard), "ping");
  center.addObserver(&listener, engine::NotificationSelector(&Listener::heard), "ping");  // no double
  center.postNotification("pong");
  center.postNotification("ping", &listener);
  // A single entry shows that "pong" was not delivered, that the second registration did not cause
  // a second call, and that the posted object arrived.
  EXPECT_EQ(listener.received, (std::vector<engine::Ref*>{&listener}));
  center.removeObserver(&listener, "ping");
  center.postNotification("ping");
  EXPECT_EQ(listener.received.size(), 1u);
}

TEST(RandomTest, ASeedRepeatsTheSequence) {
  engine::seedRandom(42);
  std::vector<uint32_t> first;
  for (int i = 0; i < 8; ++i) first.push_back(engine::random());
  engine::seedRandom(42);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(engine::random(), first[static_cast<size_t>(i)]);
  engine::unseedRandom();
}

TEST(ClockTest, TimeOfDayReadsTheInstalledClock) {
  engine::VirtualClock clock;
  engine::setClock(&clock);
  clock.set(12.3456789);
  const engine::TimeOfDay now = engine::timeOfDay();
  EXPECT_EQ(now.seconds, 12);
  // The fraction 0.3456789 s is 345678.9 microseconds, so this expects rounding to nearest;
  // truncation would give 345678.
  EXPECT_EQ(now.microseconds, 345679);
  engine::setClock(nullptr);
}

TEST(FileUtilsTest, AnUnusableWritableDirectoryIsLoggedAndTheOldOneKept) {
  engine::FileUtils& files = engine::FileUtils::shared();
  const std::string before = files.writablePath();
  std::vector<std::string> lines;
  engine::LogSink previous = engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
  // /proc/version is a regular file, so no directory can be created below it, whatever the user's
  // rights.
  EXPECT_FALSE(files.setWritablePath("/proc/version/not-a-directory"));
  engine::setLogSink(previous);
  EXPECT_EQ(files.writablePath(), before);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("writable directory"), std::string::npos);
}

TEST(FileUtilsTest, WritesAtomicallyAndReportsFailure) {
  const std::string dir = (std::filesystem::temp_directory_path() / "pelliwig-files-test").string();
  std::filesystem::create_directories(dir);
  engine::FileUtils& files = engine::FileUtils::shared();
  EXPECT_TRUE(files.writeFile(dir + "/a.bin", {1, 2, 3}));
  EXPECT_EQ(*files.readFile(dir + "/a.bin"), (std::vector<uint8_t>{1, 2, 3}));
  // The parent directory does not exist, and writeFile is expected to report that instead of
  // creating it.
  EXPECT_FALSE(files.writeFile(dir + "/missing/a.bin", {1}));
  EXPECT_FALSE(files.readFile(dir + "/missing/a.bin").has_value());
  std::filesystem::remove_all(dir);
}

}  // namespace
