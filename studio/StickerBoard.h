#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

class VynImage;

// The stickers dropped on the page from the two clip-art strips. They live on the studio's
// layer under the tags kFirstStickerTag + n (n from 0, in the order they were placed); one at a
// time is held, dragged (mirrored by its direction) or pinch-scaled with two fingers.
//
// The drag mode is 1 while a held sticker follows one finger and 2 while two fingers pinch.
class StickerBoard {
 public:
  explicit StickerBoard(engine::Node& layer) : layer_(layer) {}

  // Sticker `index` (1 … kClipArts) of the set whose pictures begin with `pictureStem`; it
  // comes in from the last touch and moves to its rest place.
  void add(const char* pictureStem, int index);
  // Takes the sticker under `point`; of overlapping stickers the one placed last.
  void pick(engine::Vec2 point);
  bool holding() const { return selectedsticker != 0; }
  // Two fingers on the held sticker (`fingers`: those that moved in the event `moved` and those
  // resting): it grows or shrinks about them and follows their common movement. A resting finger
  // counts where it stands, not where its own last move started. False when the pinch stops the
  // handling of the move.
  bool pinch(const engine::TouchSet& moved, const engine::TouchSet& fingers, engine::Vec2 point);
  // The held sticker follows the first touch of the move, facing the way it goes.
  void drag(const engine::TouchSet& touches, engine::Vec2 point);
  void letGo();
  // Every sticker off the page.
  void sendAway();

  int stickercount = 0;
  int selectedsticker = 0;  // the held sticker's tag, 0 for none
  int dragmode = 1;

 private:
  VynImage* held() const;

  engine::Node& layer_;
};
