// The main window on a headless console for the editors' tests: the default
// settings, an all-zero image with nothing changed or filled, 25-line mode, a fresh
// current directory and the main window open (its frame not yet drawn).
#pragma once

#include <cstring>
#include <memory>

#include "base/settings.h"
#include "image/change_record.h"
#include "editors/channel_screen.h"
#include "editors/undo.h"
#include "image/data_file.h"
#include "image/radio_image.h"
#include "tests/support/headless_screen.h"
#include "tests/support/temp_dir.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"

class main_window_test : public headless_screen_test {
protected:
    temp_dir dir;
    std::unique_ptr<in_directory> cwd;

    void SetUp() override
    {
        headless_screen_test::SetUp();
        set_default_settings();
        set_channel_screen_lines(0);
        sort_top = 0;
        sort_bottom = 39;
        std::memset(&x10, 0, sizeof x10);
        forget_changes();
        forget_image_filled();
        // A fresh run: nothing saved, transferred or undoable yet.
        mark_image_saved();
        forget_receiver();
        undo_forget();
        ch_offset = 0;
        cwd = std::make_unique<in_directory>(dir.path());
        open_window(main_window_def());
    }

    void TearDown() override
    {
        headless_screen_test::TearDown();
        cwd.reset();
    }
};
