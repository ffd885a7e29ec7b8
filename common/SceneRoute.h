#pragma once

#include <initializer_list>

namespace engine {
class Scene;
}  // namespace engine

// The game's scenes by name, in the order a child meets them. A scene asks for the next one by
// its route, so no scene folder needs another's headers; the start-up installs the factories
// behind the names (app/SceneRoutes.cpp).
enum class SceneRoute {
  Title,
  PatientChoice,
  HelloWorld,
  Fase2,
  Fase3,
  LumafenPhase5,
  Fase4,
  Studio,
};

constexpr int kSceneRouteCount = static_cast<int>(SceneRoute::Studio) + 1;

// Makes a new, autoreleased scene.
using SceneFactory = engine::Scene* (*)();

struct SceneRouteEntry {
  SceneRoute route;
  SceneFactory make;
};

// Puts these factories behind the routes for the rest of the process; a route left out has
// none. Installing again replaces the whole table.
void installSceneRoutes(std::initializer_list<SceneRouteEntry> entries);

// A new scene for `route`; nullptr, with a log line naming the route, when it has no factory.
engine::Scene* sceneFor(SceneRoute route);

const char* sceneRouteName(SceneRoute route);
