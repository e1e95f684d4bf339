/*
 * Checks the texts shown when a serial device cannot be opened, by searching for phrases in them,
 * so the rest of the wording may change. The permission text turns on the mode and group of a stat
 * record: most cases fill one in by hand, and the last ones let serial_open_error_text find it
 * from the path of a file in a temporary folder.
 */
#include "platform/serial_errors.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>
#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

TEST(SerialErrors, EachFailureNamesTheDeviceAndWhatToDo)
{
    struct {
        int err;
        const char* dev;
        std::vector<const char*> says;
    } const cases[] = {
        {ENOENT, "/dev/ttyUSB3", {"/dev/ttyUSB3 does not exist", "RIR10.INI"}},
        {EBUSY, "/dev/ttyS1", {"/dev/ttyS1 is in use by another program"}},
        {EIO, "/dev/ttyS2", {"/dev/ttyS2 has no serial hardware behind it"}},
        {ENXIO, "/dev/ttyS3", {"no serial hardware"}},
        {EINVAL, "/dev/ttyS0", {"Cannot open /dev/ttyS0"}},
        {ENOENT, "", {"This COM slot has no device", "RIR10.INI"}},
    };
    // Only texts: none of these paths is looked at.
    for (const auto& c : cases) {
        const std::string t = serial_open_error_text(c.dev, c.err);
        for (const char* s : c.says)
            EXPECT_NE(t.find(s), std::string::npos) << t;
    }
    EXPECT_NE(serial_hangup_text("/dev/ttyUSB0").find("/dev/ttyUSB0 was closed (adapter unplugged?)"),
              std::string::npos);
}

TEST(SerialErrors, PermissionAdviceNamesAGroupOnlyWhereJoiningItHelps)
{
    // The group's number differs between systems, so it is looked up by name.
    const group* dialout = getgrnam("dialout");
    if (!dialout)
        GTEST_SKIP() << "no dialout group here";
    const std::string join = "It belongs to group dialout. Join it with: sudo usermod -aG dialout $USER";
    const std::string ask = "Ask the administrator for read and write access to it (a udev rule).";
    struct {
        const char* what;
        mode_t mode;
        gid_t gid;
        // Refers to join or ask above, so both must outlive the table.
        const std::string& says;
    } const cases[] = {
        {"group may read and write", 0660, dialout->gr_gid, join},
        {"group may only read", 0640, dialout->gr_gid, ask},
        {"owner only", 0600, dialout->gr_gid, ask},
        {"root's group", 0660, 0, ask},
    };
    for (const auto& c : cases) {
        struct stat st{};
        st.st_mode = S_IFCHR | c.mode;
        st.st_gid = c.gid;
        const std::string t = serial_permission_text("/dev/ttyUSB0", &st);
        // rfind from position 0 can match only at the start, so this checks a prefix.
        EXPECT_EQ(t.rfind("Permission denied on /dev/ttyUSB0. ", 0), 0u) << c.what << ": " << t;
        EXPECT_NE(t.find(c.says), std::string::npos) << c.what << ": " << t;
        EXPECT_EQ(t.find("-aG root"), std::string::npos) << c.what << ": " << t;
    }
    // A node that cannot be looked at names no group.
    EXPECT_NE(serial_permission_text("/dev/ttyUSB0", nullptr).find(ask), std::string::npos);

    // The open error looks at the node itself.
    temp_dir dir;
    dir.put("ttyFAKE", "");
    const std::string node = dir.file("ttyFAKE");
    ASSERT_EQ(chmod(node.c_str(), 0600), 0);
    EXPECT_NE(serial_open_error_text(node.c_str(), EACCES).find(ask), std::string::npos);
    // Giving a file to dialout takes root or membership of that group, so the join advice is
    // checked only where chown succeeds.
    if (chown(node.c_str(), geteuid(), dialout->gr_gid) == 0 && chmod(node.c_str(), 0660) == 0) {
        EXPECT_NE(serial_open_error_text(node.c_str(), EACCES).find(join), std::string::npos);
    }
}
