/*
 * Ends the program on a break; the text is queued before fault_exit, which flushes it.
 */
#include "winlib/control_break.h"

#include "winlib/errors.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

void c_break()
{
    cleanup();
    cls();
    console_text("Tarnwick control-break handler activated.\n"
                 "Program terminated by operator.\n");
    fault_exit(1);
}
