#pragma once

#include "engine/base/Geometry.h"

// Where the decoration studio puts its pictures and strips, the tags of its items, its paint
// palette and the lengths of its motions. Positions are reference units of the 768 × 1024 page
// unless a name says points; durations are seconds.
namespace design {

using engine::Vec2;

struct Rgb {
  int r, g, b;
};

constexpr const char* kSelectSound = "Object Select.m4a";  // every button and strip item

// --- the page --------------------------------------------------------------------------------
constexpr const char* kSavedPage = "Image_Save.png";  // in the writable directory
constexpr const char* kDefaultPage = "Background_Drawing.png";
constexpr Vec2 kBackground{384, 512};
constexpr int kCanvasWidthPoints = 320;
constexpr int kCanvasHeightPoints = 568;   // reaches above the 480-point window
constexpr Vec2 kCanvasPoints{160, 284};    // its lower-left corner on the window's
constexpr const char* kFirstBrush = "Main_Brush_1.png";
constexpr int kBrushZ = -1;                // behind the background: never seen itself
constexpr Rgb kStartBrushColour{255, 0, 0};

// --- the bar and the home image ------------------------------------------------------------
constexpr Vec2 kMainPanel{384, 64};
constexpr Vec2 kPanelDown{384, 189};
constexpr float kPanelScaleX = 1.2f;  // axis scales of both bar pictures
constexpr float kPanelScaleY = 1.15f;
constexpr Vec2 kHome{650, 760};
constexpr int kHomeZ = 1000;
constexpr float kHomeJelly = 0.1f;
constexpr float kHomeDelay = 0.2f;

// --- the strips ------------------------------------------------------------------------------
constexpr Vec2 kStrip{100, 190};     // the rows' centre line is at y 190
constexpr float kStripPadding = 10;  // times W / 768, in whole window points
constexpr Vec2 kCategoryMenu{384, 65};
constexpr float kCategoryPadding = 35;  // times W / 768, window points

constexpr int kPaintItems = 24;  // the eraser, the multicolour pen and 22 pencils
constexpr int kPaintTag = 2000;  // + 1 … 24
constexpr int kEraser = 1;
constexpr int kMulticolour = 2;
constexpr int kFirstPencil = 3;
constexpr int kBrushes = 12;
constexpr int kBrushTag = 1000;
constexpr int kClipArts = 10;
constexpr int kFirstSetTag = 3000;
constexpr int kSecondSetTag = 4000;
constexpr int kCategories = 5;
constexpr int kCategoryTag = 100;
enum Category { Paints = 1, Brushes = 2, FirstSet = 3, SecondSet = 4, Wipe = 5 };

// The pencils' colours, in strip order (pencil k is item k + 3, tag 2003 + k).
constexpr int kPaletteSize = 22;
constexpr Rgb kPalette[kPaletteSize] = {
    {235, 0, 0},     {89, 100, 0},    {100, 150, 236}, {122, 0, 0},     {208, 28, 112},  {235, 138, 0},
    {231, 182, 1},   {227, 206, 100}, {0, 0, 0},       {120, 236, 50},  {32, 0, 236},    {30, 146, 146},
    {38, 170, 208},  {135, 36, 132},  {177, 0, 236},   {147, 40, 10},   {235, 36, 132},  {185, 133, 57},
    {222, 191, 163}, {230, 231, 131}, {122, 123, 124}, {38, 43, 26},
};
constexpr Rgb kStartColour = kPalette[21];

// A tapped paint item hops up by this and is put back at once.
constexpr float kHopTime = 0.15f;
constexpr float kHopRise = 25;    // y reference units
constexpr float kHopHeight = 15;  // y reference units

// --- stickers --------------------------------------------------------------------------------
constexpr int kFirstStickerTag = 999999;  // + n for the n-th sticker placed, from 0
constexpr Vec2 kStickerRest{370, 450};
constexpr float kStickerArrival = 0.5f;
constexpr float kLowestHold = 300;  // y reference units: a held sticker does not follow below
constexpr float kLargestSticker = 3;  // times the layout scale; the smallest is 1
// Where the wipe sends every sticker: window points far outside the page.
constexpr Vec2 kStickersGonePoints{54665464, 6465465856.0f};

}  // namespace design
