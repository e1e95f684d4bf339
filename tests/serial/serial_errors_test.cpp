#include "platform/serial_errors.h"

#include <cerrno>
#include <gtest/gtest.h>

TEST(SerialErrors, EachFailureNamesTheDeviceAndWhatToDo)
{
    struct {
        int err;
        const char* dev;
        std::vector<const char*> says;
    } const cases[] = {
        {ENOENT, "/dev/ttyUSB3", {"/dev/ttyUSB3 does not exist", "RIR10.INI"}},
        // The group comes from the device node itself (root owns /dev/null).
        {EACCES, "/dev/null", {"Permission denied on /dev/null", "group root", "sudo usermod -aG root $USER"}},
        {EBUSY, "/dev/ttyS1", {"/dev/ttyS1 is in use by another program"}},
        {EIO, "/dev/ttyS2", {"/dev/ttyS2 has no serial hardware behind it"}},
        {ENXIO, "/dev/ttyS3", {"no serial hardware"}},
        {EINVAL, "/dev/ttyS0", {"Cannot open /dev/ttyS0"}},
    };
    for (const auto& c : cases) {
        const std::string t = serial_open_error_text(c.dev, c.err);
        for (const char* s : c.says)
            EXPECT_NE(t.find(s), std::string::npos) << t;
    }
    // A node that is gone cannot name its group; the usual one is suggested.
    EXPECT_NE(serial_open_error_text("/dev/gone-rir10", EACCES).find("sudo usermod -aG dialout $USER"),
              std::string::npos);
    EXPECT_NE(serial_hangup_text("/dev/ttyUSB0").find("/dev/ttyUSB0 was closed (adapter unplugged?)"),
              std::string::npos);
}
