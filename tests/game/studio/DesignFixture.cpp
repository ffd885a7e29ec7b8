/*
 * Puts a Design scene on stage, drives it with touches, and reads the canvas and the window back
 * as pixels. SetUp routes log lines into logged before the first studio opens, so what is logged
 * during entry is kept too. The choose helpers open a category if its strip is hidden, and
 * bringIntoView then drags the strip until the item can be tapped. The canvas readers go through
 * studio, which openStudio must have set.
 */
#include "game/studio/DesignFixture.h"

#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

void DesignFixture::SetUp() {
  PhaseFrameFixture::SetUp();
  previousSink_ = engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
  openStudio();
}

void DesignFixture::TearDown() {
  // The sink captures this, so it has to be replaced before the fixture goes.
  engine::setLogSink(previousSink_);
  PhaseFrameFixture::TearDown();
}

void DesignFixture::openStudio() {
  engine::Director::shared().replaceScene(Design::scene());
  frames(2);
  studio = layerAs<Design>();
  ASSERT_NE(studio, nullptr);
}

void DesignFixture::saveOneColourPage(engine::Color4B colour) {
  const engine::Size window = engine::Director::shared().winSize();
  engine::Image page(static_cast<int>(window.width), static_cast<int>(window.height));
  for (size_t i = 0; i < page.pixels.size(); i += 4) {
    page.pixels[i] = colour.r;
    page.pixels[i + 1] = colour.g;
    page.pixels[i + 2] = colour.b;
    page.pixels[i + 3] = 255;
  }
  std::vector<uint8_t> png;
  ASSERT_TRUE(engine::encodePngWithoutAlpha(page, png));
  ASSERT_TRUE(engine::FileUtils::shared().writeFile(writableDir_ + design::kSavedPage, png));
}

const uint8_t* DesignFixture::canvasAt(engine::Vec2 point) const {
  const engine::Image& image = studio->canvas->image();
  const float density = studio->canvas->pixelsPerPoint();
  const int x = std::clamp(static_cast<int>(std::floor(point.x * density)), 0, image.width - 1);
  // Image rows run down from the top while points run up, so the row is flipped: in a canvas 568
  // pixels high at one pixel per point, y 300 is row 567 - 300 = 267. Clamping makes a point
  // outside read the nearest edge pixel.
  const int y = std::clamp(image.height - 1 - static_cast<int>(std::floor(point.y * density)), 0, image.height - 1);
  return image.pixel(x, y);
}

int DesignFixture::paintedPixels() const {
  const engine::Image& image = studio->canvas->image();
  int count = 0;
  // Starts at 3 to look at the alpha bytes alone; a comparison that holds adds 1.
  for (size_t i = 3; i < image.pixels.size(); i += 4) count += image.pixels[i] != 0;
  return count;
}

engine::Image DesignFixture::frame() {
  EXPECT_TRUE(engine::Director::shared().renderFrame());
  return engine::Director::shared().windowPixels();
}

void DesignFixture::stroke(const std::vector<engine::Vec2>& points, int id) {
  if (points.empty()) return;
  touchDown(points.front(), id);
  for (size_t i = 1; i < points.size(); ++i) touchMove(points[i], id);
  touchUp(points.back(), id);
}

engine::MenuItem* DesignFixture::bringIntoView(VynScroll* strip, int index) {
  auto* item = static_cast<engine::MenuItem*>(strip->menu()->children().at(static_cast<size_t>(index)));
  const float band = layout::refY(design::kStrip.y);
  // How far the item must travel to reach x 160, the middle of a window 320 points wide. Below 60
  // points it counts as in view and the strip is not touched.
  float offset = 160 - centreOf(item).x;
  if (std::fabs(offset) < 60) return item;
  // The drag starts on the item nearest the middle, so the studio never sees it (no paint), and
  // goes in short steps, so the release does not coast.
  engine::Vec2 at(0, band);
  for (engine::Node* other : strip->menu()->children()) {
    const engine::Vec2 c = centreOf(other);
    if (std::fabs(c.x - 160) < std::fabs(at.x - 160)) at = c;
  }
  touchDown(at);
  // Steps of at most 8 points: an offset of -100 takes twelve of -8 and one of -4.
  while (std::fabs(offset) > 0.5f) {
    const float step = std::clamp(offset, -8.0f, 8.0f);
    at.x += step;
    offset -= step;
    touchMove(at);
  }
  touchUp(at);
  wait(0.3);
  return item;
}

void DesignFixture::tapItem(VynScroll* strip, int index) {
  engine::MenuItem* item = bringIntoView(strip, index);
  tap(centreOf(item));
  frames(1);
}

void DesignFixture::tapCategory(int n) {
  tap(centreOf(studio->categorymenu->children().at(static_cast<size_t>(n - 1))));
  frames(1);
}

VynImage* DesignFixture::sticker(int n) const {
  return dynamic_cast<VynImage*>(studio->getChildByTag(design::kFirstStickerTag + n));
}

void DesignFixture::choosePaint(int i) {
  if (!Paint2_Button_Panel_Menu->menu()->isVisible()) tapCategory(design::Paints);
  tapItem(Paint2_Button_Panel_Menu, i - 1);
}

void DesignFixture::chooseBrush(int i) {
  if (!Brush_Button_Panel_Menu->menu()->isVisible()) tapCategory(design::Brushes);
  tapItem(Brush_Button_Panel_Menu, i - 1);
}
