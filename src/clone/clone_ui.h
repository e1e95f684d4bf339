// What the clone transfers show and ask, as events: the transfers say what
// happens and hand their progress as a plain record; the texts, windows and
// their order belong to whoever shows them. The editor implements this with
// the window library (editors/transfer_dialogs.h), the batch commands with
// standard error (app/batch_clone_ui.h).
#pragma once

#include <string>

struct readback;

// A transfer about to run: which way, and what.
struct clone_transfer {
    bool writing;
    const char* area;   // the area's name ("channels"); nullptr for the whole receiver
    // A write of an image that nothing filled since start-up, or that is
    // all zero bytes: it would erase the receiver. Set by the transfer.
    bool blank_image = false;
};

// One step of a transfer. done counts the records handled so far in this
// session (the one being handled included), total the records it will handle.
struct clone_progress {
    const char* text;
    int done;
    int total;
    // First record of a new step (a section, or a bank of a write): what the
    // previous step showed is cleared before text.
    bool section_start;
};

// Why the start handshake found no receiver on an open line.
enum class not_found_reason {
    no_echo,       // nothing came back, not even the start packets
    echo_missing,  // bytes came back, but not the echo of the start packets
    no_answer,     // the start packets came back, the receiver did not answer
    no_echo_cable, // the receiver answered, but nothing sent came back: the cable does not echo
};

class clone_ui {
public:
    virtual ~clone_ui() = default;

    // Asks before transfer t; true when the user says yes.
    virtual bool confirm_transfer(const clone_transfer& t) = 0;

    // With a transfer: shows that it runs (until stand_by(nullptr)); the
    // progress and the messages of the transfer come while it is shown.
    virtual void stand_by(const clone_transfer* t) = 0;

    virtual void progress(const clone_progress& p) = 0;

    // The transfer is over: the idle state is shown again and, when
    // image_changed, everything drawn from the image.
    virtual void transfer_done(bool image_changed) = 0;

    // The handshake on device found no receiver it can work with.
    virtual void radio_not_found(not_found_reason why, const std::string& device) = 0;

    // A message to read before going on (a line error, the failures of a
    // session).
    virtual void message(const std::string& text) = 0;

    // The slot's device was missing, and the one USB serial adapter plugged
    // in takes its place for this run (serial/cable_finder.h): note says
    // which, status the same in a few words for a status line.
    virtual void cable_found(const std::string& note, const std::string& status)
    {
        (void)note;
        (void)status;
    }

    // A write session went through: records were sent and every one came
    // back (0 when a fast write found nothing changed).
    virtual void write_done(int records) { (void)records; }

    // A read back of the receiver is over (VERIFY, or [VERIFY] YES after a
    // write): rb.got against x10.
    virtual void verified(const readback& rb) { (void)rb; }

    // The factory reset: asks first (true for yes), and after the reset
    // packet tells how to finish it.
    virtual bool confirm_factory_reset() = 0;
    virtual void reset_instructions() = 0;

    virtual void beep() = 0;
};

// The interface in use. Until a program installs its own, every question is
// answered no and nothing is shown: nothing is sent without a user's yes.
clone_ui& the_clone_ui();
// Installs ui (nullptr restores the silent one); returns the previous one.
clone_ui* set_clone_ui(clone_ui* ui);
