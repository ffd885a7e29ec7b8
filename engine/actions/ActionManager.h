#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

// Runs the actions of every node. Actions of one node advance in the order they were added;
// an action added during a frame first advances on the next frame. A node with actions is
// retained until its last action ends, so a callback inside an action may remove the node safely.
// An action that finishes or is removed gets stop() once.
class ActionManager {
 public:
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, Node* target) const;
  unsigned numberOfRunningActionsInTarget(Node* target) const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  // Advances every running action by one frame.
  void update(float dt);

 private:
  struct Entry {
    Action* action;
    bool fresh;  // added during the current frame
    bool dead;
  };
  struct TargetActions {
    Node* target;
    std::vector<Entry> entries;
    bool paused;
  };

  TargetActions* find(Node* target);
  const TargetActions* find(Node* target) const;
  void kill(Entry& entry);
  void sweep();

  std::vector<TargetActions> targets_;
  bool updating_ = false;
};

}  // namespace engine
