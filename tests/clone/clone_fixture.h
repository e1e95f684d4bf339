// The clone routines against the simulated receiver on an in-process line
// with a virtual clock: whole sessions, at the default delays, in no time.
#pragma once

#include "base/settings.h"
#include "clone/clone_ui.h"
#include "image/change_record.h"
#include "clone/verify.h"
#include "clone/packet.h"
#include "image/radio_image.h"
#include "platform/clock.h"
#include "serial/uart.h"
#include "sim/sim_line.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Answers every question with `answer` and keeps what it was told.
struct recording_ui final : clone_ui {
    int answer = 'Y';
    std::vector<std::string> confirms;       // "READ channels", "WRITE everything"
    std::vector<std::string> not_found;      // the device of each
    std::vector<not_found_reason> not_found_why;
    std::vector<std::string> messages;
    std::vector<std::string> texts;          // every progress text
    std::vector<int> section_starts;         // indexes into texts
    int last_done = 0, last_total = 0;
    int stand_by_opened = 0, stand_by_closed = 0, done_calls = 0, beeps = 0;
    int reset_warnings = 0, reset_instructions_shown = 0;
    bool redrawn = false;

    bool yes() const { return answer == 'Y' || answer == 'y'; }
    bool confirm_transfer(const clone_transfer& t) override
    {
        confirms.push_back(std::string(t.writing ? "WRITE " : "READ ") + (t.area ? t.area : "everything"));
        return yes();
    }
    void stand_by(const clone_transfer* t) override { (t ? stand_by_opened : stand_by_closed)++; }
    void progress(const clone_progress& p) override
    {
        if (p.section_start)
            section_starts.push_back(int(texts.size()));
        texts.push_back(p.text);
        last_done = p.done;
        last_total = p.total;
    }
    void transfer_done(bool image_changed) override
    {
        done_calls++;
        redrawn = image_changed;
    }
    void radio_not_found(not_found_reason why, const std::string& device) override
    {
        not_found.push_back(device);
        not_found_why.push_back(why);
    }
    void message(const std::string& text) override { messages.push_back(text); }
    void cable_found(const std::string& note, const std::string& status) override
    {
        cables.push_back(note);
        cable_status = status;
    }
    std::vector<std::string> cables;         // every adapter found, its note
    std::string cable_status;
    std::vector<readback> verifies;          // every read back reported
    void verified(const readback& rb) override { verifies.push_back(rb); }
    bool confirm_factory_reset() override
    {
        reset_warnings++;
        return yes();
    }
    void reset_instructions() override { reset_instructions_shown++; }
    void beep() override { beeps++; }
};

// The simulated receiver on the in-process line, the virtual clock and the
// recording ui, put in place by attach() and taken away by detach().
struct sim_hookup {
    // With pace, the line takes each byte's time at 9600 baud.
    explicit sim_hookup(bool pace = false) : line{rx, clk, pace} {}
    sim_receiver rx;
    virtual_clock clk;
    sim_line line;
    recording_ui ui;
    clock_source* old_clock = nullptr;
    clone_ui* old_ui = nullptr;

    void attach()
    {
        old_clock = set_clock(&clk);
        old_ui = set_clone_ui(&ui);
        attach_comline(&line);
    }
    void detach()
    {
        attach_comline(nullptr);
        set_clone_ui(old_ui);
        set_clock(old_clock);
    }
};

struct CloneOnSimLine : ::testing::Test, sim_hookup {
    explicit CloneOnSimLine(bool pace = false) : sim_hookup(pace) {}
    void SetUp() override
    {
        set_default_settings();
        reset_templates();
        std::memset(&x10, 0, sizeof x10);
        forget_changes();
        forget_receiver();
        backups = 0;   // the backup tests choose their own folder
        fill_pattern(rx.mem, 7);
        attach();
    }
    void TearDown() override { detach(); }

    // Every byte different from its neighbours, so a record in the wrong
    // place shows.
    static void fill_pattern(uint8_t* mem, int seed)
    {
        for (int i = 0; i < IMAGE_SIZE; i++)
            mem[i] = uint8_t((i * 131 + seed * 17 + (i >> 8)) & 0xFF);
    }

    // The packets the PC sent, each as its first three bytes "cc nn ii".
    std::vector<std::string> headers() const
    {
        std::vector<std::string> out;
        char b[16];
        for (auto& p : rx.packets) {
            std::snprintf(b, sizeof b, "%02x %02x %02x", p[0], p[1], p[2]);
            out.push_back(b);
        }
        return out;
    }

    int count_cmd(uint8_t lo, uint8_t hi) const
    {
        int n = 0;
        for (auto& p : rx.packets)
            n += p[0] >= lo && p[0] <= hi && p[0] != 0x02 && !(p[0] == 0 && p[1] == 0);
        return n;
    }

    double elapsed_ms(int64_t since_us) const { return double(clk.t - since_us) / 1000.0; }

    // What the receiver answers to one raw request, its payload only.
    std::vector<uint8_t> answer_payload(const std::vector<uint8_t>& request)
    {
        sim_receiver probe;
        std::memcpy(probe.mem, rx.mem, sizeof probe.mem);
        int echo;
        sim_answer a;
        for (uint8_t b : clone_start)
            probe.on_byte(b, 0, &echo, &a);
        for (uint8_t b : request)
            probe.on_byte(b, 0, &echo, &a);
        if (a.bytes.size() < 4)
            return {};
        return std::vector<uint8_t>(a.bytes.begin() + 3, a.bytes.end() - 1);
    }
};
