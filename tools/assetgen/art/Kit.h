#pragma once

#include <string>

#include "../Canvas.h"

namespace assetgen {
namespace kit {

// The pack's palette.
const Color kInk = hex(0x2b2340);
const Color kWhite = hex(0xffffff);
const Color kSkin = hex(0xf6c9a0);
const Color kSkinShade = hex(0xe0a77c);
const Color kLip = hex(0xd9596b);
const Color kGum = hex(0xf08a9a);
const Color kTooth = hex(0xfdfbf2);
const Color kToothShade = hex(0xd9d4c0);
const Color kMetal = hex(0xb8c3cc);
const Color kMetalDark = hex(0x6b7884);
const Color kRed = hex(0xe84a4a);
const Color kBlue = hex(0x3d8fe0);
const Color kGreen = hex(0x4cbf4c);
const Color kYellow = hex(0xffd23f);
const Color kOrange = hex(0xff9a2e);
const Color kPurple = hex(0x9b5de5);
const Color kPink = hex(0xff77b0);
const Color kTeal = hex(0x2ec4b6);

// A rounded rectangle with a vertical gradient, a glossy top and a dark rim.
void glossyRect(Canvas& c, float x, float y, float w, float h, float r, Color base, float rim = 4);
// A round glossy button.
void glossyDisc(Canvas& c, float cx, float cy, float r, Color base, float rim = 4);
// Bold white text with a dark outline, shrunk to fit `maxWidth`.
void label(Canvas& c, const std::string& text, float cx, float cy, float size, float maxWidth,
           Color fill = kWhite, Color outline = kInk);
// A small plate with a word on it, used to write a tool's name on the tool.
void nameTag(Canvas& c, const std::string& text, float cx, float cy, float w, float h, Color plate,
             Color ink = kInk);
// The same plate turned by `degrees` around its centre.
void nameTagRotated(Canvas& c, const std::string& text, float cx, float cy, float w, float h, float degrees,
                    Color plate, Color ink = kInk);
void sparkle(Canvas& c, float cx, float cy, float r, Color color);
void gear(Canvas& c, float cx, float cy, float r, int teeth, Color color);
void speaker(Canvas& c, float cx, float cy, float size, Color color);
// A tooth crown with two roots, filling the box.
Path toothShape(float x, float y, float w, float h);
void drawTooth(Canvas& c, float x, float y, float w, float h, Color body = kTooth, float rim = 4);
void redCross(Canvas& c, float cx, float cy, float size, Color color = kRed);
// A simple cute face (two dot eyes and a smile) for mascots, germs and stickers.
void cuteFace(Canvas& c, float cx, float cy, float size, bool happy = true);

}  // namespace kit
}  // namespace assetgen
