// Shows notice() lines in the ERROR message window once the screen is up.
#pragma once

// The handler: the text centred on row 1 of window definition 0 (a longer
// one broken at blanks over the rows down to the prompt), then the key
// prompt.
void notice_window(const char* text);
// Installs notice_window as the notice handler.
void install_notice_window();
