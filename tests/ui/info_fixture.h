// The screens of the information windows: the default settings and the
// 25-line main window open; afterwards the defaults again and no notice
// handler left installed.
#pragma once

#include "base/notice.h"
#include "base/settings.h"
#include "tests/winlib/screen_fixture.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"

class info_screen_test : public window_screen_test {
protected:
    void SetUp() override
    {
        window_screen_test::SetUp();
        set_default_settings();
        open_window(WIN_MAIN25);
    }

    void TearDown() override
    {
        set_default_settings();
        set_notice_handler(nullptr);
        window_screen_test::TearDown();
    }
};
