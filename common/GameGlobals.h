#pragma once

// The few values every scene shares for the life of the process. They start from their
// initial values at every launch and are never saved.

class VynScroll;

extern int soundflag;           // 1 sound on, 0 sound off
extern int char_selected;       // 3 the boy, 4 the girl
extern int alertopen;           // 1 the promotion offer may still be shown; 1000 once handled
extern float getposX;           // where the last accepted strip tap ended (window points)
extern float getposY;
extern unsigned int drillsound;  // id of the looping drill sound

extern VynScroll* Paint1_Button_Panel_Menu;
extern VynScroll* Paint2_Button_Panel_Menu;
extern VynScroll* Brush_Button_Panel_Menu;
extern VynScroll* Buttons_Button_Panel_Menu;
extern VynScroll* Stickers_Button_Panel_Menu;

// Puts every shared value back to its launch value (used between tests in one process).
void resetGameGlobals();
