// The dialog around every transfer: what goes where, the cable reminder and
// "Do you want to do this? (Y/N)"; on Y the STAND BY notice while the
// transfer runs, then the end of the transfer for the screen.
#pragma once

// line1 and line2 say what is transferred; transfer(arg) runs the session.
// Any answer but Y or y returns without a transfer.
void confirm_and_transfer(const char* line1, const char* line2, bool writing,
                          void (*transfer)(int arg), int arg);
