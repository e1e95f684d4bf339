#include "winlib/mouse.h"

// There is no pointer on a terminal screen here: the driver calls have
// nothing to talk to, so the queries answer "no button, no motion" and
// waitforio falls through at once, as with the flag off.

int16_t mouse = 0;

void mouse_reset()
{
    mouse = 0;
}

void cursor_on() {}

void cursor_off() {}

int leftb_pressed()
{
    return 0;
}

int rightb_pressed()
{
    return 0;
}

void get_mouse_position(int* x, int* y)
{
    *x = 0;
    *y = 0;
}

void set_mouse_position(int, int) {}

void mouse_motion(uint8_t* deltax, uint8_t* deltay)
{
    *deltax = 0;
    *deltay = 0;
}

void wait_on(int) {}

int return_button()
{
    if (leftb_pressed()) {
        wait_on(1);
        return 1;
    }
    wait_on(2);
    return 2;
}

int8_t waitforio()
{
    return -1;
}
