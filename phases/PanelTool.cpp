/*
 * Makes a panel tool's button, tool and caption, then switches them between the held and the
 * waiting arrangement through panel_motion. Both create calls must run before take or giveBack,
 * which use all three pictures.
 */
#include "phases/PanelTool.h"

#include "kit/VynImage.h"
#include "phases/PanelMotion.h"
#include "phases/ScenePictures.h"

void PanelTool::createButtonAndTool(engine::Node* layer, const PanelToolPictures& pictures) {
  button = scene_pictures::add(layer, pictures.button, pictures.buttonAt, pictures.z);
  tool = scene_pictures::add(layer, pictures.tool, pictures.toolAt, pictures.z);
}

void PanelTool::createCaption(engine::Node* layer, const PanelToolPictures& pictures) {
  caption = scene_pictures::add(layer, pictures.caption, pictures.captionAt, pictures.captionZ);
  caption->setVisible(false);
}

void PanelTool::take(engine::Vec2 finger, engine::Vec2 buttonTaken, float captionFade) {
  panel_motion::placeAt(button, buttonTaken);
  // The finger is already in window points, so it skips placeAt's conversion from reference units.
  tool->setPosition(finger);
  panel_motion::showCaption(caption, captionFade);
  state = 1;
}

void PanelTool::giveBack(engine::Vec2 slot, engine::Vec2 toolWaiting, float captionFade) {
  panel_motion::placeAt(button, slot);
  panel_motion::placeAt(tool, toolWaiting);
  panel_motion::hideCaption(caption, captionFade);
  state = 0;
}
