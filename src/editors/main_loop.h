// The main loop of the channel list screen; returns when the user has
// confirmed quitting.
#pragma once

void term();
