#include "app/SceneRoutes.h"

#include "phases/Fase2.h"
#include "phases/Fase3.h"
#include "phases/Fase4.h"
#include "phases/HelloWorld.h"
#include "phases/LumafenPhase5.h"
#include "screens/CharSelectionScreen.h"
#include "screens/HomeScreen.h"
#include "studio/Design.h"

// The game's scenes in the order a child meets them: the title, the patient choice, the
// treatment scenes from the first to the last, then the studio. Each scene names the route its
// buttons take; this is the one place that knows which class stands behind a name.
void installGameRoutes() {
  installSceneRoutes({
      {SceneRoute::Title, &HomeScreen::scene},
      {SceneRoute::PatientChoice, &CharSelectionScreen::scene},
      {SceneRoute::HelloWorld, &HelloWorld::scene},
      {SceneRoute::Fase2, &Fase2::scene},
      {SceneRoute::Fase3, &Fase3::scene},
      {SceneRoute::LumafenPhase5, &LumafenPhase5::scene},
      {SceneRoute::Fase4, &Fase4::scene},
      {SceneRoute::Studio, &Design::scene},
  });
}
