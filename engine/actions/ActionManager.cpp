/*
 * Keeps a list of targets, each with its actions in the order they were added, and steps them from
 * update(). Ending an action takes two stages: kill() marks the entry dead and stops the action at
 * once, then sweep() erases dead entries and drops the references taken in addAction(). While
 * update() walks the lists sweep() does nothing, so indices stay valid when a callback removes
 * actions; update() sweeps at its end. Tag lookups and the running count treat dead entries as
 * already gone.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::TargetActions* ActionManager::find(Node* target) {
  for (TargetActions& t : targets_) {
    if (t.target == target) return &t;
  }
  return nullptr;
}

const ActionManager::TargetActions* ActionManager::find(Node* target) const {
  for (const TargetActions& t : targets_) {
    if (t.target == target) return &t;
  }
  return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  TargetActions* entry = find(target);
  if (!entry) {
    // One reference per listed target, however many actions it has; sweep() gives it back.
    target->retain();
    // `paused` counts only for a target not yet listed; a listed one keeps its own pause state.
    targets_.push_back(TargetActions{target, {}, paused});
    entry = &targets_.back();
  }
  action->retain();
  entry->entries.push_back(Entry{action, updating_, false});
  // Runs last, with the entry complete: a nested addAction() could move the vectors, so `entry`
  // must not be used after this call.
  action->startWithTarget(target);
}

// Every action that ends, finished or removed, is stopped exactly once.
void ActionManager::kill(Entry& entry) {
  if (!entry.dead) {
    // Set before stop(), so a stop() that comes back to remove the same action finds it already
    // dead.
    entry.dead = true;
    entry.action->stop();
  }
}

void ActionManager::removeAction(Action* action) {
  for (TargetActions& t : targets_) {
    for (Entry& e : t.entries) {
      if (e.action == action && !e.dead) {
        kill(e);
        sweep();
        return;
      }
    }
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  TargetActions* t = find(target);
  if (!t) return;
  for (Entry& e : t->entries) {
    if (!e.dead && e.action->tag() == tag) {
      // Only the first live action with this tag ends; later ones with the same tag keep running.
      kill(e);
      break;
    }
  }
  sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  TargetActions* t = find(target);
  if (!t) return;
  for (Entry& e : t->entries) kill(e);
  sweep();
}

void ActionManager::removeAllActions() {
  for (TargetActions& t : targets_) {
    for (Entry& e : t.entries) kill(e);
  }
  sweep();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
  const TargetActions* t = find(target);
  if (!t) return nullptr;
  for (const Entry& e : t->entries) {
    if (!e.dead && e.action->tag() == tag) return e.action;
  }
  return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(Node* target) const {
  const TargetActions* t = find(target);
  if (!t) return 0;
  return static_cast<unsigned>(std::count_if(t->entries.begin(), t->entries.end(),
                                             [](const Entry& e) { return !e.dead; }));
}

void ActionManager::pauseTarget(Node* target) {
  if (TargetActions* t = find(target)) t->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (TargetActions* t = find(target)) t->paused = false;
}

void ActionManager::update(float dt) {
  updating_ = true;
  // Indices, not iterators: callbacks may add actions and targets while we walk.
  for (size_t ti = 0; ti < targets_.size(); ++ti) {
    if (targets_[ti].paused) continue;
    for (size_t ei = 0; ei < targets_[ti].entries.size(); ++ei) {
      // A copy, because step() may add actions or targets and move both vectors, which would leave
      // a reference dangling.
      Entry entry = targets_[ti].entries[ei];
      if (entry.dead || entry.fresh) continue;
      entry.action->retain();
      entry.action->step(dt);
      // The step may have stopped this action or others of the target; look again.
      Entry& current = targets_[ti].entries[ei];
      if (!current.dead && current.action->isDone()) kill(current);
      entry.action->release();
      // A callback may pause its own node; the node's remaining actions then wait as well.
      if (targets_[ti].paused) break;
    }
  }
  // Must be cleared before sweep(), which returns at once while it is set. The fresh marks go only
  // after the whole walk, or an action added to a later target would still advance in this frame.
  updating_ = false;
  for (TargetActions& t : targets_) {
    for (Entry& e : t.entries) e.fresh = false;
  }
  sweep();
}

void ActionManager::sweep() {
  if (updating_) return;
  std::vector<Action*> finishedActions;
  std::vector<Node*> finishedTargets;
  for (TargetActions& t : targets_) {
    // Stable, so the surviving actions keep their order. A partition also leaves the dead entries
    // readable at the back, where their actions are collected for release.
    auto dead = std::stable_partition(t.entries.begin(), t.entries.end(), [](const Entry& e) { return !e.dead; });
    for (auto it = dead; it != t.entries.end(); ++it) finishedActions.push_back(it->action);
    t.entries.erase(dead, t.entries.end());
    if (t.entries.empty()) finishedTargets.push_back(t.target);
  }
  targets_.erase(std::remove_if(targets_.begin(), targets_.end(),
                                [](const TargetActions& t) { return t.entries.empty(); }),
                 targets_.end());
  // Release last: a release may destroy a node, whose destructor comes back here.
  for (Action* a : finishedActions) a->release();
  for (Node* n : finishedTargets) n->release();
}

}  // namespace engine
