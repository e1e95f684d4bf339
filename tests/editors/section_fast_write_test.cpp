// An edit in each section editor, then a fast write: the simulated receiver
// gets exactly the edited section and nothing else.
#include <sstream>
#include <vector>

#include "editors/vfo_editor.h"
#include "tests/editors/section_editor_fixture.h"

namespace {

using section_fast_write_test = section_editor_test;

// Every byte the edit changed reaches the receiver, and nothing outside the
// edited section is written.
TEST_F(section_fast_write_test, a_fast_write_carries_the_edit_and_nothing_outside_its_section)
{
    struct {
        const char* name;
        void (*editor)();
        const char* keys;
        int from, to;           // the section's bytes in the image
    } cases[] = {
        // 'y keeps what the filled image's checks find odd.
        {"VFO", edit_vfo, "'145 Esc", 0, 13},
        {"PMR", edit_pmr, "'B2-05 Esc 'y", 14, 215},
        {"priority", edit_priority, "'433 Esc 'y", 216, 229},
        {"system", edit_system, "'2400 Esc", 230, 251},
        {"PMS range", edit_pms, "'118 Esc 'y", 19452, 23891},
        {"pass list", edit_pms, "Enter '118 Esc 'y Esc 'y", 19452, 23891},
        {"bandplan", edit_bandplan, "PageDn '108 Esc 'y", 23892, 25491},
    };
    for (auto& c : cases) {
        restart();
        const radio_image before = x10;
        ASSERT_TRUE(edit(c.editor, c.keys)) << c.name;
        const std::string lands = fast_write_lands(before);
        ASSERT_NE(lands, "") << c.name;
        std::istringstream ranges(lands);
        std::string range;
        std::vector<bool> landed(IMAGE_SIZE);
        while (ranges >> range) {
            const int from = std::stoi(range), to = std::stoi(range.substr(range.find('-') + 1));
            EXPECT_GE(from, c.from) << c.name << ": " << lands;
            EXPECT_LE(to, c.to) << c.name << ": " << lands;
            for (int i = from; i <= to && i < IMAGE_SIZE; i++)
                landed[size_t(i)] = true;
        }
        const auto* was = reinterpret_cast<const uint8_t*>(&before);
        const auto* now = reinterpret_cast<const uint8_t*>(&x10);
        for (int i = 0; i < IMAGE_SIZE; i++) {
            if (was[i] != now[i]) {
                EXPECT_TRUE(landed[size_t(i)]) << c.name << ": byte " << i << " not written";
            }
        }
    }
}

}  // namespace
