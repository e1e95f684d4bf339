#include "platform/console.h"

#include <csignal>
#include <cstdlib>

namespace {

console* current_console = nullptr;
present_hook current_present = nullptr;
break_handler current_break = nullptr;
volatile std::sig_atomic_t break_asked = 0;

}  // namespace

console& the_console()
{
    // Drawing before a console exists is a fault of the program's set-up.
    if (!current_console)
        std::abort();
    return *current_console;
}

void set_console(console* c)
{
    current_console = c;
}

bool console_ready()
{
    return current_console != nullptr;
}

void console_shutdown()
{
    if (current_console)
        current_console->shutdown();
}

void set_present_hook(present_hook hook)
{
    current_present = hook;
}

void present_screen()
{
    if (current_present)
        current_present();
}

void set_break_handler(break_handler handler)
{
    current_break = handler;
}

void raise_break()
{
    if (current_break)
        current_break();
    std::exit(1);
}

void request_break()
{
    break_asked = 1;
}

bool break_requested()
{
    return break_asked != 0;
}

// Acts once: the break handler itself may wait (closing the port, a
// delay), and must not be started again from inside.
void poll_break()
{
    if (break_asked == 1) {
        break_asked = 2;
        raise_break();
    }
}
