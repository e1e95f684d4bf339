// The clone interface of the benchmarks: it shows nothing and says yes, so
// that the protocol alone is measured; messages go to standard error.
#pragma once

#include "clone/clone_ui.h"

#include <cstdio>
#include <string>

struct quiet_clone_ui : clone_ui {
    bool confirm_transfer(const clone_transfer&) override { return true; }
    void stand_by(const clone_transfer*) override {}
    void progress(const clone_progress&) override {}
    void transfer_done(bool) override {}
    void radio_not_found(not_found_reason, const std::string& device) override
    {
        std::fprintf(stderr, "bench: no receiver on %s\n", device.c_str());
    }
    void message(const std::string& text) override { std::fprintf(stderr, "bench: %s\n", text.c_str()); }
    bool confirm_factory_reset() override { return false; }
    void reset_instructions() override {}
    void beep() override {}
};
