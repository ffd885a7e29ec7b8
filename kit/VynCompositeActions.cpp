/*
 * Gathers actions from an initializer list, an engine array or a va_list into the vectors that
 * sequences and spawns are created from.
 */
#include "kit/VynCompositeActions.h"

namespace vyn_detail {

std::vector<engine::FiniteTimeAction*> untilNull(std::initializer_list<engine::FiniteTimeAction*> actions) {
  std::vector<engine::FiniteTimeAction*> result;
  for (engine::FiniteTimeAction* action : actions) {
    // A null in the middle cuts the list: {a, null, b} gives only a.
    if (!action) break;
    result.push_back(action);
  }
  return result;
}

std::vector<engine::FiniteTimeAction*> fromArray(engine::Array* actions) {
  std::vector<engine::FiniteTimeAction*> result;
  if (!actions) return result;
  for (engine::Ref* object : actions->objects()) {
    // Unlike a null above, an object of another type is skipped and the rest still count.
    if (auto* action = dynamic_cast<engine::FiniteTimeAction*>(object)) result.push_back(action);
  }
  return result;
}

std::vector<engine::FiniteTimeAction*> fromVariableList(engine::FiniteTimeAction* first, va_list rest) {
  std::vector<engine::FiniteTimeAction*> result;
  // Only a null stops the reading, so the caller must pass one last.
  for (engine::FiniteTimeAction* action = first; action; action = va_arg(rest, engine::FiniteTimeAction*)) {
    result.push_back(action);
  }
  return result;
}

}  // namespace vyn_detail
