#pragma once

#include <string>
#include <vector>

namespace engine {

// Hands a URL (or any text the app's Java side understands) to the platform. With a Java VM
// it calls the activity class's static openURL(String) and returns; without one (the desktop)
// it only logs the text. Either way the text is added to the record. Never blocks.
void openURL(const std::string& url);

// The Java class, slash-separated, whose static openURL(String) receives the text.
void setOpenUrlClass(const std::string& classPath);
const std::string& openUrlClass();

// Every text handed to openURL() since launch (or the last clear), in order, up to the last
// kMaxOpenedUrlRecords, so that the record stays small however long the game runs.
constexpr std::size_t kMaxOpenedUrlRecords = 100;
const std::vector<std::string>& openedUrls();
void clearOpenedUrls();

}  // namespace engine
