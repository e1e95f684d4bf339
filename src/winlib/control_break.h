// The control-break handler. It closes the windows and then ends the program
// as a fault does, so it stands above both the window stack and the faults;
// kept out of the faults' module, which the window stack reports through.
#pragma once

// Closes every window, clears the screen, prints the two break lines and
// ends as fault_exit(1) does.
[[noreturn]] void c_break();
