// The section editors over the main screen, with an image whose bytes are
// all different and mostly set (so a bit an editor should keep shows when it
// moves), and the simulated receiver on an in-process line for fast writes.
#pragma once

#include <cstring>
#include <sstream>
#include <string>

#include "base/settings.h"
#include "image/change_record.h"
#include "clone/write_radio.h"
#include "editors/section_editors.h"
#include "tests/clone/clone_fixture.h"
#include "tests/editors/dialog_screen.h"

class section_editor_test : public dialog_screen, protected sim_hookup {
protected:
    void SetUp() override
    {
        dialog_screen::SetUp();
        fill_image();
        forget_changes();
        prepare();
        attach();
    }
    void TearDown() override
    {
        detach();
        dialog_screen::TearDown();
    }

    // The test's own contents over the filled image.
    virtual void prepare() {}

    // A fresh start between the cases of a table: the main screen alone, the
    // filled image with prepare's contents, nothing changed.
    void restart()
    {
        cleanup();
        open_window(main_window_def());
        setup_screen();
        fill_image();
        prepare();
        forget_changes();
    }

    static void fill_image()
    {
        auto* bytes = reinterpret_cast<uint8_t*>(&x10);
        for (size_t i = 0; i < sizeof x10; i++)
            bytes[i] = uint8_t(i * 97 + 5);
    }
    static std::string image() { return std::string(reinterpret_cast<const char*>(&x10), sizeof x10); }
    static size_t offset_of(const void* p)
    {
        return size_t(static_cast<const uint8_t*>(p) - reinterpret_cast<const uint8_t*>(&x10));
    }

    // Runs the editor with a script of words: "'text" types text, any other
    // word is a key name. Returns true when the editor returned.
    bool edit(void (*editor)(), const std::string& script)
    {
        std::istringstream words(script);
        std::string w;
        while (words >> w) {
            if (w[0] == '\'')
                con.push_text(w.c_str() + 1);
            else
                con.push_key(w.c_str());
        }
        return run(editor);
    }

    // Runs the editor on the script and checks the image against the one
    // change() makes of the image before it: every other byte as it was.
    void expect_edit(void (*editor)(), const std::string& script, void (*change)(radio_image&), bool returns,
                     const std::string& flags_after)
    {
        radio_image want = x10;
        if (change)
            change(want);
        EXPECT_EQ(edit(editor, script), returns) << script;
        EXPECT_TRUE(std::memcmp(&want, &x10, sizeof x10) == 0) << script << ": first difference at byte "
                                                                 << first_difference(want);
        EXPECT_EQ(flags(), flags_after) << script;
    }
    static long first_difference(const radio_image& want)
    {
        const auto* a = reinterpret_cast<const uint8_t*>(&want);
        const auto* b = reinterpret_cast<const uint8_t*>(&x10);
        for (size_t i = 0; i < sizeof x10; i++)
            if (a[i] != b[i])
                return long(i);
        return -1;
    }

    // The nine change flags as digits, in the image's order.
    static std::string flags()
    {
        std::string s;
        for (uint8_t f : {area_changed(area_vfo), area_changed(area_pmr), area_changed(area_prio), area_changed(area_system), area_changed(area_chan), area_changed(area_pms), area_changed(area_bandplan),
                          area_changed(area_banner), area_changed(area_linktable)})
            s += char('0' + f);
        return s;
    }

    // A fast write into a receiver whose memory differs from x10 in every
    // byte, while this run takes it to hold `held` (the image before an
    // edit): the changed records go out. Returns the bytes that now equal
    // x10, as "from-to" ranges, or why there are none.
    std::string fast_write_lands(const radio_image& held)
    {
        receiver_holds_image(held);
        for (int i = 0; i < IMAGE_SIZE; i++)
            rx.mem[i] = uint8_t(reinterpret_cast<const uint8_t*>(&x10)[i] ^ 0x5A);
        fastclone = 1;
        if (write_radio() != 0)
            return "no receiver";
        std::string out;
        const auto* img = reinterpret_cast<const uint8_t*>(&x10);
        for (int i = 0; i < IMAGE_SIZE;) {
            if (rx.mem[i] != img[i]) {
                i++;
                continue;
            }
            int j = i;
            while (j < IMAGE_SIZE && rx.mem[j] == img[j])
                j++;
            out += std::string(out.empty() ? "" : " ") + std::to_string(i) + "-" + std::to_string(j - 1);
            i = j;
        }
        return out;
    }
};
