/*
 * Checks that the game's route table is complete and leads to the right scenes. One parameterised
 * test runs each listed route through the director and compares the name of the scene that
 * results, while a plain test walks the route numbers and asks only for a scene.
 */
#include "app/SceneRoutes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "support/GameHarness.h"

namespace {

struct RouteCase {
  SceneRoute route;
  const char* scene;
};

// The scene class (as the scene dump names it) behind each route of the game.
const RouteCase kGameRoutes[] = {
    {SceneRoute::Title, "HomeScreen"},   {SceneRoute::PatientChoice, "CharSelectionScreen"},
    {SceneRoute::HelloWorld, "HelloWorld"}, {SceneRoute::Fase2, "Fase2"},
    {SceneRoute::Fase3, "Fase3"},        {SceneRoute::LumafenPhase5, "LumafenPhase5"},
    {SceneRoute::Fase4, "Fase4"},        {SceneRoute::Studio, "Design"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RouteCase.
void PrintTo(const RouteCase& row, std::ostream* out) { *out << sceneRouteName(row.route) << " -> " << row.scene; }

class GameRouteTest : public GameHarness, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(GameRouteTest, LeadsToItsScene) {
  launch();
  engine::Scene* scene = sceneFor(GetParam().route);
  ASSERT_NE(scene, nullptr);
  engine::Director::shared().replaceScene(scene);
  frames(2);
  EXPECT_EQ(sceneName(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Routes, GameRouteTest, ::testing::ValuesIn(kGameRoutes),
                         [](const ::testing::TestParamInfo<RouteCase>& row) {
                           // GoogleTest needs these names to be unique and free of spaces and
                           // punctuation.
                           return std::string(sceneRouteName(row.param.route));
                         });

using GameRoutesTest = GameHarness;

TEST_F(GameRoutesTest, NoRouteOfTheGameLeadsNowhere) {
  // Relies on the routes being numbered from 0 without gaps; a route added without a scene fails
  // here.
  for (int index = 0; index < kSceneRouteCount; ++index) {
    const auto route = static_cast<SceneRoute>(index);
    EXPECT_NE(sceneFor(route), nullptr) << sceneRouteName(route);
  }
}

}  // namespace
