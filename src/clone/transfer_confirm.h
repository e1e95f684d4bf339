// The course of every confirmed transfer: the question; on yes the notice
// that the transfer runs, the transfer, the end of it for the screen.
#pragma once

#include "clone/clone_ui.h"

// transfer(arg) runs the session of t. A no returns without a transfer.
void confirm_and_transfer(const clone_transfer& t, void (*transfer)(int arg), int arg);
