/*
 * Gives action factories a usable duration. Infinity would pass the >= 0 test, so finiteness is
 * checked too.
 */
#include "engine/actions/ActionSupport.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

float checkedDuration(float seconds, const char* actionName) {
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  log("%s: duration %f is not a usable time; using 0", actionName, static_cast<double>(seconds));
  return 0;
}

}  // namespace engine
