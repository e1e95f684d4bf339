#include "clone/read_radio.h"

#include "clone/sections.h"

#include "clone/transfer.h"
#include "clone/transfer_confirm.h"

int16_t read_radio()
{
    // The link table is not part of the full read, but its flag is cleared
    // with the others, as for every complete transfer.
    return transfer_session(false, FULL_TRANSFER, ALL_AREAS);
}

void ask_read_radio()
{
    confirm_and_transfer({false, nullptr}, [](int) { read_radio(); }, 0);
}
