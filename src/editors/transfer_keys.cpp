/*
 * Forwards three key actions to the clone routines, keeping no state.
 */
#include "editors/transfer_keys.h"

#include "clone/read_radio.h"
#include "clone/write_radio.h"

void key_read_radio()
{
    ask_read_radio();
}

void key_write_radio()
{
    ask_write_radio();
}

void key_factory_reset()
{
    ask_factory_reset();
}
