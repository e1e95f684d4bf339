// The clone interface of the batch commands: every question is answered yes,
// messages and progress go to standard error, each line in one write. On a
// terminal the progress is one line that updates in place (a bar, the
// records, the share done, the time so far and the time left); otherwise a
// plain line every 10 %. The command ends it with a closing line.
#pragma once

#include "clone/clone_ui.h"
#include "clone/progress_time.h"

#include <cstdio>
#include <string>

// The last read back of the receiver found a difference or could not read
// a record: the command ends with 1.
bool batch_verify_failed();

// Ends the progress of the transfer that ran and says how it went: the
// words of text (as "Read 2,426 records") with " in 6:19" and tail (as
// "; saved RIR10.DAT.") on one line. Nothing when the batch interface is
// not the one in use.
void batch_closing_line(const std::string& text, const std::string& tail);

class batch_clone_ui final : public clone_ui {
public:
    explicit batch_clone_ui(std::FILE* out = stderr);
    bool confirm_transfer(const clone_transfer&) override { return true; }
    void stand_by(const clone_transfer*) override {}
    void progress(const clone_progress& p) override;
    void transfer_done(bool image_changed) override;
    void radio_not_found(not_found_reason why, const std::string& device) override;
    void message(const std::string& text) override;
    void cable_found(const std::string& note, const std::string&) override { message(note); }
    bool confirm_factory_reset() override { return true; }
    void reset_instructions() override;
    // Every record that differs, one line each, and what could not be read.
    void verified(const readback& rb) override;
    void write_done(int records) override;
    void beep() override {}
    void closing_line(const std::string& text, const std::string& tail);

private:
    void end_line();
    void draw_bar(const clone_progress& p, long long now);
    void tenth_line(const clone_progress& p, long long now);
    // "rir10: " and the words, each without its leading blanks, on one line.
    void say(const char* const* words, int n);

    std::FILE* out_;
    bool tty_;
    bool line_open_ = false;
    long long last_us_ = 0;
    progress_time clock_;         // the session's records, for the time left
    long long transfer_start_ = 0; // the first record of the transfer (a write's read back included)
    int tenths_ = 0;              // the 10 % lines told in this session
    clone_progress last_{};       // the last progress, its text in last_text_
    std::string last_text_;
};
