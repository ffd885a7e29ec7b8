#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "compare/DrawList.h"

namespace compare {

// Plays draw lists with pixman into a picture of the list's size, as an application using pixman
// for sprites would: each quad one transformed bilinear composite of its bounding box, other
// triangles through pixman's triangle rasteriser.
class PixmanPlayer {
 public:
  PixmanPlayer(int width, int height);
  ~PixmanPlayer();
  void play(const DrawList& list);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The same with cairo (its image backend, antialiasing off so that edges compare with ours).
class CairoPlayer {
 public:
  CairoPlayer(int width, int height);
  ~CairoPlayer();
  void play(const DrawList& list);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace compare
