/*
 * Declares the drawing and sound recipes of the asset generator, with the numbers that select
 * among them. Every recipe but one works on a Canvas or Sound that the caller owns and passes by
 * reference; particleEffect instead returns its ParticleFile by value. The int argument picks the
 * picture, part or effect, and its range differs between functions: some count from 0, some from
 * 1, and clipArt packs two numbers into one. The enums supply such numbers for tools and effects,
 * and bagToolButton passes Tool values on to toolPicture.
 */
#pragma once

#include "../Canvas.h"
#include "../ParticleFile.h"
#include "../Sound.h"

namespace assetgen {

// Tools and their name cards: the variant of toolButton, toolPicture, toolOutline, toolCaption.
namespace Tool {
// Values follow the order of the names from Lamp = 0, so Count, kept last, equals the number of
// tools, 28. A name inserted in the middle renumbers every later tool.
enum : int {
  Lamp, LampOn, SkinWrapper, TonguePresser, Injection, Scanner, Braces, Dryer, Drill, Drill2,
  BloodRemover, CreamFiller, CreamRemover, Dropper, Melter, Melter2, Shower, WaterRemover, SwellSyringe,
  DirtRemover, TongueCleaner, ToothBrush, Freshener, CottonStick, Tube, Laser, BugDrill, Germs, Count
};
}

namespace Sfx {
// Several names also occur in Tool with other values, such as Drill, 7 here and 8 there. Both
// convert to plain int, so the compiler accepts one in place of the other.
enum : int {
  Music, BigGerm, BloodVacuum, Brushing, CottonRub, CottonStick, CreamFill, Drill, Dustbin, GirlYay, BoyYay,
  Joystick, LightSwitch, MedicalBox, BagOpen, Spray, Select, Scanner, Whoosh, Shower, Melter, TongueScrape,
  ToolDrop, Vacuum, Injection, GermPop, CreamSqueak, Dryer, Laser, Ouch
};
}

namespace Fx {
enum : int { Complete, DryerAir, GermBlast, MelterSmoke, FreshSpray, SpongeBubbles, WaterSpray };
}

// Backgrounds
void titleBackground(Canvas& c, int variant);
void selectionBackground(Canvas& c, int variant);
void clinicBackground(Canvas& c, int variant);
void toothRoomBackground(Canvas& c, int variant);
void throatBackground(Canvas& c, int variant);
void studioBackground(Canvas& c, int variant);

// Title screen and patient selection
void mascotBox(Canvas& c, int variant);
void mascot(Canvas& c, int variant);
void titleLogo(Canvas& c, int variant);
void medicalBox(Canvas& c, int variant);
void playButton(Canvas& c, int variant);
void soundButton(Canvas& c, int variant);
void selectionBoard(Canvas& c, int variant);
void patientCard(Canvas& c, int variant);
void homeBox(Canvas& c, int variant);
void doctorsBag(Canvas& c, int variant);
void alertBackground(Canvas& c, int variant);
void alertBody(Canvas& c, int variant);
void alertButton(Canvas& c, int variant);

// Frame of the treatment scenes
void settingsBag(Canvas& c, int variant);
void homeButton(Canvas& c, int variant);
void patientsButton(Canvas& c, int variant);
void nextButton(Canvas& c, int variant);
void toolPanel(Canvas& c, int variant);

// Tools
void toolButton(Canvas& c, int tool);
// Where the generated syringe's needle tip lies: on the picture's left edge, this many pixels
// below its middle.
constexpr float kInjectionTipBelowMiddle = 30;
void injectionButton(Canvas& c, int variant);
void toolPicture(Canvas& c, int tool);
void toolOutline(Canvas& c, int tool);
void toolCaption(Canvas& c, int tool);
void syringePart(Canvas& c, int part);
void swellSyringePart(Canvas& c, int part);
void targetMark(Canvas& c, int variant);
void downArrow(Canvas& c, int variant);
void scannerPart(Canvas& c, int part);
void xray(Canvas& c, int patient);
void scanTooth(Canvas& c, int variant);
void drilledMark(Canvas& c, int variant);

// Patient rig
void patientBody(Canvas& c, int patient);
void patientFace(Canvas& c, int patient);
void patientEar(Canvas& c, int variant);
void eyeWhite(Canvas& c, int variant);
void eyeball(Canvas& c, int patient);
void eyelid(Canvas& c, int variant);
void eyebrow(Canvas& c, int variant);
void patientHair(Canvas& c, int patient);
void patientNose(Canvas& c, int patient);
void closedLips(Canvas& c, int variant);
void topSkin(Canvas& c, int frame);
void teeth(Canvas& c, int variant);
void mouthInside(Canvas& c, int variant);
void skinArea(Canvas& c, int variant);
void mouthWater(Canvas& c, int variant);
void tongue(Canvas& c, int variant);
void dirtPatch(Canvas& c, int variant);
void swelling(Canvas& c, int variant);
void dustbin(Canvas& c, int variant);

// Tooth close-up
void bigTooth(Canvas& c, int variant);
void creamFrame(Canvas& c, int variant);
void fillingPiece(Canvas& c, int variant);
void cottonPad(Canvas& c, int variant);

// Throat in the dark
void darkOverlay(Canvas& c, int variant);
// Must keep to the same ring radius and width as darkOverlay, which derives its hole from them:
// (142 - 5 + 2) / 1.27 gives about 109.
void lightRing(Canvas& c, int variant);
void bagToolButton(Canvas& c, int variant);
void laserBeam(Canvas& c, int variant);
void bugDrill(Canvas& c, int variant);
void joystick(Canvas& c, int variant);
// The tens select the kind of defect: below 10, 10 to 19, 20 to 29, and 30 or more. In the third
// group only 21 to 24 have a colour, since variant - 21 indexes a list of four.
void throatDefect(Canvas& c, int variant);
// Counts from 1; variant 6 takes the first colour again but has 14 spikes where variant 1 has 9.
void germ(Canvas& c, int variant);
void soapBubble(Canvas& c, int variant);

// Studio
void studioPanel(Canvas& c, int variant);
void categoryButton(Canvas& c, int variant);
void paintItem(Canvas& c, int variant);
void brushShape(Canvas& c, int variant);
void clipArt(Canvas& c, int variant);
void padlock(Canvas& c, int variant);

// Particles and sounds
void particleTexture(Canvas& c, int variant);
ParticleFile particleEffect(int effect);
void soundEffect(Sound& s, int effect);

}  // namespace assetgen
