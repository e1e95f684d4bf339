// The radio transfers as the channel screen's keys start them (F9, F10,
// SHIFT/CTRL/ALT-F). Kept apart from the other hot keys: the transfer
// headers and the prompt header both name a connect_text of their own.
#pragma once

void key_read_radio();
void key_write_radio();
void key_factory_reset();
