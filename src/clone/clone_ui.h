// What the clone transfers show and ask, without drawing anything: the
// transfers describe each window (its definition number, its text lines, its
// prompt) and hand their progress as a plain record to whoever shows it. The
// editor implements this with the window library; the batch commands with
// standard error (batch_clone_ui.h).
#pragma once

struct clone_text_line {
    int x, y;            // column and line inside the window
    const char* text;
    bool centred;        // centred on line y (x ignored)
};

enum class clone_prompt {
    none,        // nothing asked: the window is shown and closed again
    key,         // one key is read and returned, no prompt line
    io_prompt,   // io_prompt(prompt_text); "" gives its default prompt
};

struct clone_dialog {
    int window;                      // window definition to open
    const clone_text_line* lines;
    int nlines;
    clone_prompt prompt;
    const char* prompt_text;
    // The window must show above the transfer notice: raise num_onscreen by
    // one before opening it and lower it again after closing it.
    bool above_transfer;
};

// One step of a transfer. done counts the records handled so far in this
// session (the one being handled included), total the records it will handle.
struct clone_progress {
    const char* text;
    int done;
    int total;
    // First record of a section: colour index 0, the status line at
    // (radio_status_x, radio_status_y) cleared to its end, colour index 2.
    // Every text is then written there over the previous one.
    bool section_start;
};

class clone_ui {
public:
    virtual ~clone_ui() = default;

    // Opens d.window, writes the lines, asks as d.prompt says, closes the
    // window. Returns the key (its character code), 0 when nothing was asked.
    virtual int dialog(const clone_dialog& d) = 0;

    // With a dialog: opens the transfer notice window with its lines and
    // lowers num_onscreen by one, so that the progress lands on the main
    // screen beneath it. With nullptr: raises num_onscreen and closes it.
    virtual void stand_by(const clone_dialog* d) = 0;

    virtual void progress(const clone_progress& p) = 0;

    // The transfer is over: the status line shows its idle state again
    // (show_interface_status); when image_changed, the main screen and the
    // banner are redrawn from the image (setup_screen, show_banner).
    virtual void transfer_done(bool image_changed) = 0;

    virtual void beep() = 0;
};

// The interface in use; the batch one until the editor installs its own.
clone_ui& the_clone_ui();
// Installs ui (nullptr restores the batch one); returns the previous one.
clone_ui* set_clone_ui(clone_ui* ui);
