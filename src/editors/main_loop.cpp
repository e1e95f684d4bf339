#include "editors/main_loop.h"

#include "ui/info.h"

// Until the channel screen runs here, the loop only asks whether to quit.
void term()
{
    while (ask_exit() != -1) {
    }
}
