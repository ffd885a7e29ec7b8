/*
 * Keeps callbacks in the order they arrive, so a test can check afterwards what ran, in which
 * frame and with which arguments. The ping methods offer three callback shapes (no argument, a
 * node, a node plus data) and all go through note, which stamps the director's current frame
 * count.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/director/Director.h"

namespace engine {
class Node;
}

namespace engine::testing {

// A callback target that writes down every call, with the frame it happened in.
class Journal : public Ref {
 public:
  struct Entry {
    std::string what;
    unsigned long long frame;
    Node* node;
    void* data;
  };

  static Journal* create() {
    auto* journal = new Journal();
    journal->autorelease();
    return journal;
  }
  // A flag passed in must outlive the journal, because the destructor writes through it.
  explicit Journal(bool* destroyed = nullptr) : destroyed_(destroyed) {}
  ~Journal() override {
    if (destroyed_) *destroyed_ = true;
  }

  void ping() { note("ping", nullptr, nullptr); }
  void pingNode(Node* node) { note("pingNode", node, nullptr); }
  void pingNodeData(Node* node, void* data) { note("pingNodeData", node, data); }

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  void note(const char* what, Node* node, void* data) {
    entries_.push_back(Entry{what, Director::shared().frameCount(), node, data});
  }
  std::vector<Entry> entries_;
  bool* destroyed_;
};

}  // namespace engine::testing
