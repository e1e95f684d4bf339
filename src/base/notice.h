// One line for the user about a failure the user can do something about
// ("This terminal has fewer than 50 lines: using 25 lines."). Below the screen layers nobody draws: code reports
// through notice(), and whoever runs the program decides how it is shown. The
// window library shows it in a message window that waits for a key; the batch
// commands print it on standard error (the default).
#pragma once

using notice_handler = void (*)(const char* text);

void notice(const char* text);

// Installs handler (nullptr restores the default) and returns the previous one.
notice_handler set_notice_handler(notice_handler handler);
