/*
 * Lets three stacked pictures follow the finger as one scanner and, once the middle one reaches
 * the teeth, fixes them there and shows a close-up tooth. The path is slideIn, pick, drag, then
 * either release, which returns to state 1 for another try, or placing, which is final. Leaving is
 * a separate call that the tool does not make itself.
 */
#include "phases/hello_world/Scanner.h"

#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"

namespace hello_world {

using scene_pictures::moveTo;

void Scanner::onTouchBegan() {
  if (scannerstate == 1 && hit(scannerbtn)) pickscanner();
}

void Scanner::onTouchMoved(const engine::TouchSet&) {
  if (scannerstate == 2) dragscanner();
}

void Scanner::onTouchEnded() {
  if (scannerstate == 2) releasescanner();
}

void Scanner::slideIn() {
  scannerbtn->runAction(VynEaseOut::applyEaseOut(moveTo(kScannerSlot, kScannerSlideTime), kSlideEaseRate));
  // The state changes as the slide starts, not when it ends, so a touch on the moving button
  // already counts.
  scannerstate = 1;
}

void Scanner::pickscanner() {
  pickpreamble();
  placeAt(scannerbtn, kTaken);
  for (VynImage* part : {scanner1, scanner2, scanner3}) {
    part->setPosition(scene_.touchpoint);
    scene_.functionimageeffect(part);
  }
  showCaption(scannercaption);
  scannerstate = 2;
  // Both ways out of the hold bring the random expressions back: releasescanner schedules them and
  // placescanner restarts them.
  scene_.unscheduleRandomExpressions();
  scene_.entertoolholdmode();
}

void Scanner::dragscanner() {
  for (VynImage* part : {scanner1, scanner2, scanner3}) part->setPosition(scene_.touchpoint);
  if (reaches(scanner2, kScannerTarget)) placescanner();
}

void Scanner::placescanner() {
  scannerstate = 3;
  for (VynImage* part : {scanner1, scanner2, scanner3}) {
    // An action still running on a part could go on changing the scale or position set in the next
    // two lines.
    part->stopAllActions();
    part->applyScale(layout::refScale(1));
    placeAt(part, kScannerSpot);
  }
  flashCaption(scannercaption);
  done();
  placeAt(scandent, kScanToothSpot);
  scandent->setVisible(true);
  functionchangescannerimage();
  VynSound::playEffect("Scanner.m4a");
  restartrandomexpressions();
  scene_.leavetoolholdmode();
}

void Scanner::functionchangescannerimage() {
  // Patient 4 gets c4.png; any other number gets c3.png.
  scanner2->imageChange(scene_.patient() == 4 ? "c4.png" : "c3.png");
  scene_.sadExpression();
  scene_.scheduleExpression(FaceExpression::Normal, kScannerFace);
}

void Scanner::releasescanner() {
  placeAt(scannerbtn, kScannerSlot);
  scene_.functionimageeffect(scannerbtn);
  for (VynImage* part : {scanner1, scanner2, scanner3}) placeAt(part, kScannerAway);
  scannerstate = 1;
  hideCaption(scannercaption);
  scene_.scheduleRandomExpressions();
  scene_.leavetoolholdmode();
}

void Scanner::leave() {
  placeAt(scandent, kCloseUpGone);
  // Undoes the picture change made at placing, so the scanner leaves with its plain picture.
  scanner2->imageChange("2_scanner.png");
  for (VynImage* part : {scanner1, scanner2, scanner3}) {
    part->runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(kScannerLeaveWait),
                                               moveTo(kScannerLeaves, kScannerLeaveTime), nullptr));
  }
}

}  // namespace hello_world
