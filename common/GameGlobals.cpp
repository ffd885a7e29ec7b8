/*
 * Defines the values shared between scenes and the one function that restores them.
 */
#include "common/GameGlobals.h"

int soundflag = 1;
int char_selected = 4;
int alertopen = 1;
float getposX = 0;
float getposY = 0;
unsigned int drillsound = 0;

VynScroll* Paint1_Button_Panel_Menu = nullptr;
VynScroll* Paint2_Button_Panel_Menu = nullptr;
VynScroll* Brush_Button_Panel_Menu = nullptr;
VynScroll* Buttons_Button_Panel_Menu = nullptr;
VynScroll* Stickers_Button_Panel_Menu = nullptr;

// Repeats the initialisers above by hand, so a changed launch value must be changed in both
// places. The panel pointers are only cleared; nothing is deleted here.
void resetGameGlobals() {
  soundflag = 1;
  char_selected = 4;
  alertopen = 1;
  getposX = 0;
  getposY = 0;
  drillsound = 0;
  Paint1_Button_Panel_Menu = nullptr;
  Paint2_Button_Panel_Menu = nullptr;
  Brush_Button_Panel_Menu = nullptr;
  Buttons_Button_Panel_Menu = nullptr;
  Stickers_Button_Panel_Menu = nullptr;
}
