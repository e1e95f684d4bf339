// The windows of the radio transfers: the clone routines say what happens
// (clone/clone_ui.h), this shows it with the window library over the
// channel screen, puts the progress on the main screen's interface status
// line, and holds the words of every transfer dialog.
#pragma once

#include "clone/clone_ui.h"
#include "clone/progress_time.h"

#include <string>

class window_clone_ui final : public clone_ui {
public:
    bool confirm_transfer(const clone_transfer& t) override;
    void stand_by(const clone_transfer* t) override;
    void progress(const clone_progress& p) override;
    void transfer_done(bool image_changed) override;
    void radio_not_found(not_found_reason why, const std::string& device) override;
    void message(const std::string& text) override;
    void verified(const readback& rb) override;
    void cable_found(const std::string& note, const std::string& status) override;
    void write_done(int records) override;
    bool confirm_factory_reset() override;
    void reset_instructions() override;
    void beep() override;

private:
    void forget_outcome()
    {
        ran_ = false;
        outcome_.clear();
    }

    bool notice_up_ = false;   // stand_by() has the transfer notice open
    progress_time clock_;       // the session's records, for the time left
    long long last_draw_us_ = 0;
    bool ran_ = false;          // a session got to its records since stand_by()
    std::string outcome_;       // how the handshake failed, for the status line
};

// What the status line shows beside a transfer's progress text: the share
// done and, once a few records have gone, the time left ("  12 %  5:31
// left"); in fewer words (" 12% 5:31") where only room columns are free.
std::string progress_note(const clone_progress& p, long long left, int room);

// Makes the transfers use the windows; called once the main screen is up.
void install_transfer_dialogs();

// The words the batch commands print as well: what the failed handshake on
// device saw (the echo or none, an answer or none) and what to do, under
// "DJ-X10 not found." or, when the receiver answered behind a cable that
// does not echo, "The cable gives no echo.".
const char* not_found_title(not_found_reason why);
std::string not_found_advice(not_found_reason why, const std::string& device);
// The power-cycle instructions after a factory reset, line by line.
inline constexpr int RESET_INSTRUCTION_LINES = 4;
extern const char* const reset_instruction_lines[RESET_INSTRUCTION_LINES];
