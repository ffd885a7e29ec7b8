/*
 * Maps each route to the function that makes its scene, in one process-wide table that has to be
 * installed before a scene is asked for, since a lookup in an empty slot gives null.
 */
#include "common/SceneRoute.h"

#include <array>

#include "engine/base/Log.h"

namespace {

using RouteTable = std::array<SceneFactory, kSceneRouteCount>;

RouteTable& routeTable() {
  static RouteTable table{};
  return table;
}

bool isRoute(SceneRoute route) {
  const int index = static_cast<int>(route);
  return index >= 0 && index < kSceneRouteCount;
}

}  // namespace

void installSceneRoutes(std::initializer_list<SceneRouteEntry> entries) {
  // Filled aside and assigned whole at the end, so no slot from an earlier install lingers; when a
  // route is listed twice, the later entry wins.
  RouteTable table{};
  for (const SceneRouteEntry& entry : entries) {
    if (!isRoute(entry.route)) {
      engine::log("scene routes: route %d does not exist; left out", static_cast<int>(entry.route));
      continue;
    }
    table[static_cast<int>(entry.route)] = entry.make;
  }
  routeTable() = table;
}

engine::Scene* sceneFor(SceneRoute route) {
  // The range check comes first, because a value outside 0 to 7 would index past the table.
  SceneFactory make = isRoute(route) ? routeTable()[static_cast<int>(route)] : nullptr;
  if (!make) {
    engine::log("scene routes: no scene is installed for %s; staying", sceneRouteName(route));
    return nullptr;
  }
  return make();
}

const char* sceneRouteName(SceneRoute route) {
  switch (route) {
    case SceneRoute::Title: return "Title";
    case SceneRoute::PatientChoice: return "PatientChoice";
    case SceneRoute::HelloWorld: return "HelloWorld";
    case SceneRoute::Fase2: return "Fase2";
    case SceneRoute::Fase3: return "Fase3";
    case SceneRoute::LumafenPhase5: return "LumafenPhase5";
    case SceneRoute::Fase4: return "Fase4";
    case SceneRoute::Studio: return "Studio";
  }
  return "an unknown route";
}
