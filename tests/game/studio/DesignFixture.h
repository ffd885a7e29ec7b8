#pragma once

#include <string>
#include <vector>

#include "common/GameGlobals.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/MenuItem.h"
#include "game/phases/PhaseFrameFixture.h"
#include "kit/VynImage.h"
#include "kit/VynScroll.h"
#include "studio/Design.h"
#include "studio/DesignLayout.h"

// The studio on stage (straight away, without the treatment scenes before it), with a fresh
// writable directory, real touches, and read-back of the canvas and the window.
class DesignFixture : public PhaseFrameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces whatever runs with a new studio and lets it enter.
  void openStudio();
  // Writes a one-colour picture of the window's size as the saved page.
  void saveOneColourPage(engine::Color4B colour);

  // The canvas's premultiplied pixel under a window point.
  const uint8_t* canvasAt(engine::Vec2 point) const;
  int canvasAlphaAt(engine::Vec2 point) const { return canvasAt(point)[3]; }
  // How many canvas pixels are not fully transparent.
  int paintedPixels() const;
  // The window as drawn now.
  engine::Image frame();

  // A touch that goes down, moves once to each point in its own event, and is lifted at the last.
  void stroke(const std::vector<engine::Vec2>& points, int id = 0);
  // Scrolls a strip with a real drag until its item `index` (from 0) shows in mid-window, then
  // returns that item.
  engine::MenuItem* bringIntoView(VynScroll* strip, int index);
  // A real tap on an item of a strip, scrolled into view first.
  void tapItem(VynScroll* strip, int index);
  void tapCategory(int n);
  // Item i (from 1) of the paint strip, or brush i, through the category bar and the strip.
  void choosePaint(int i);
  void chooseBrush(int i);

  VynImage* sticker(int n) const;
  std::vector<std::string> logged;
  Design* studio = nullptr;

 private:
  engine::LogSink previousSink_;
};
