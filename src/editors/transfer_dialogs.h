// The windows of the radio transfers: the clone routines describe what to
// show and ask (clone/clone_ui.h), this draws it with the window library
// over the channel screen, and puts the progress on the main screen's
// interface status line.
#pragma once

#include "clone/clone_ui.h"

class window_clone_ui final : public clone_ui {
public:
    int dialog(const clone_dialog& d) override;
    void stand_by(const clone_dialog* d) override;
    void progress(const clone_progress& p) override;
    void transfer_done(bool image_changed) override;
    void beep() override;
};

// Makes the transfers use the windows; called once the main screen is up.
void install_transfer_dialogs();
