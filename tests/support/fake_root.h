// A temporary folder that stands for "/" where the program looks for serial
// ports (RIR10_SYSROOT) for one scope, with helpers to make its fake device
// nodes and sysfs entries; the previous root comes back at the end.
#pragma once

#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

// A pseudo-terminal pair: its slave is a character device that stands in for
// an adapter's node. Nothing answers on it.
struct test_pty {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    std::string path;
    test_pty()
    {
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            path = ptsname(master);
    }
    ~test_pty()
    {
        if (master >= 0)
            close(master);
    }
    test_pty(const test_pty&) = delete;
    test_pty& operator=(const test_pty&) = delete;
    std::string kernel_name() const { return path.substr(path.rfind('/') + 1); }
};

class fake_sysroot {
public:
    fake_sysroot()
    {
        if (const char* old = std::getenv("RIR10_SYSROOT"))
            old_ = old, had_ = true;
        setenv("RIR10_SYSROOT", dir.path().c_str(), 1);
        std::filesystem::create_directories(dir.file("dev"));
    }
    ~fake_sysroot()
    {
        if (had_)
            setenv("RIR10_SYSROOT", old_.c_str(), 1);
        else
            unsetenv("RIR10_SYSROOT");
    }
    fake_sysroot(const fake_sysroot&) = delete;
    fake_sysroot& operator=(const fake_sysroot&) = delete;

    // name (relative to the root) becomes a symbolic link to target.
    void link(const std::string& target, const std::string& name) const
    {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        std::filesystem::create_symlink(target, dir.file(name));
    }
    // A USB adapter whose node is a pseudo-terminal: /dev/KERNEL links to
    // the pty, and /dev/serial/by-id/BY_ID to /dev/KERNEL, as udev makes it.
    void adapter(const std::string& pty, const std::string& kernel, const std::string& by_id) const
    {
        link(pty, "dev/" + kernel);
        if (!by_id.empty())
            link("../../" + kernel, "dev/serial/by-id/" + by_id);
    }

    temp_dir dir;

private:
    std::string old_;
    bool had_ = false;
};
