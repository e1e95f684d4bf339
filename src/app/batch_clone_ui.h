// The clone interface of the batch commands: every question is answered yes,
// messages and progress go to standard error. On a terminal the progress is
// one line that updates in place with a bar and the record count; otherwise
// each section gets one plain line.
#pragma once

#include "clone/clone_ui.h"

#include <cstdio>

// The last read back of the receiver found a difference or could not read
// a record: the command ends with 1.
bool batch_verify_failed();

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

private:
    void end_line();
    // "rir10: " and the words, each without its leading blanks, on one line.
    void say(const char* const* words, int n);

    std::FILE* out_;
    bool tty_;
    bool line_open_ = false;
    long long last_us_ = 0;
};
