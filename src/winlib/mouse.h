// The mouse layer. No mouse is offered: mouse stays 0, the operations are
// what such a feature would use and never reach the user interface.
#pragma once

#include <cstdint>

extern int16_t mouse;

void mouse_reset();
void cursor_on();
void cursor_off();
int leftb_pressed();
int rightb_pressed();
void get_mouse_position(int* x, int* y);
void set_mouse_position(int x, int y);
void mouse_motion(uint8_t* deltax, uint8_t* deltay);
void wait_on(int button);
int return_button();
// A key or a mouse button; -1 at once while mouse is 0.
int8_t waitforio();
