// Headless Chromium for the tests of the printed channel list: a page
// rendered to PDF or to a screenshot in a test's folder, and what poppler
// reads back from the PDF.
#pragma once

#include "image/codecs.h"
#include "image/radio_image.h"
#include "tests/support/temp_dir.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

inline constexpr char chromium[] = "/usr/bin/chromium";

inline std::string output_of(const std::string& cmd)
{
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

// Why the browser tests cannot run here ("" when they can): scripts/deps.sh
// installs chromium, poppler-utils and the fonts the page names, so CI runs
// them.
inline std::string browser_missing()
{
    if (access(chromium, X_OK) != 0)
        return std::string(chromium) + " is not installed (scripts/deps.sh installs it): the page is not checked in a browser";
    if (output_of("command -v pdfinfo pdftotext").empty())
        return "poppler-utils is not installed (scripts/deps.sh installs it)";
    if (output_of("fc-match -f '%{family}' 'DejaVu Sans'").find("DejaVu Sans") == std::string::npos)
        return "fonts-dejavu-core is not installed (scripts/deps.sh installs it): page counts would differ";
    return "";
}

// Chromium on file in dir, with a profile of its own there and nothing of
// the machine's: no network services, no updates, HOME in dir too. Its
// shared memory goes to files, since a container's /dev/shm is small.
inline std::string browser(const temp_dir& dir, const std::string& what, const std::string& file)
{
    std::string cmd = "cd '" + dir.path() + "' && HOME='" + dir.path() + "' XDG_CONFIG_HOME='" + dir.path() +
                      "/.config' XDG_CACHE_HOME='" + dir.path() + "/.cache' timeout 120 " + chromium +
                      " --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking"
                      " --disable-component-update --disable-sync --disable-dev-shm-usage --user-data-dir='" +
                      dir.path() + "/profile'";
    if (geteuid() == 0)
        cmd += " --no-sandbox";
    return cmd + " " + what + " 'file://" + dir.file(file) + "' >/dev/null 2>&1";
}

inline int pdf_pages(const std::string& pdf)
{
    const std::string info = output_of("pdfinfo '" + pdf + "' 2>/dev/null");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}


// The first channel in use of x10 that text (a PDF's, as pdftotext -layout
// gives it) lacks: its name with its frequency and the start of its label
// on one line. "" when every channel is there.
inline std::string channel_not_in(const std::string& text)
{
    for (int chan = 0; chan < NUM_CHANNELS; chan++) {
        const channel_rec& c = x10.channel[chan];
        if (!(c.flags & FLAG_INUSE))
            continue;
        char name[8], freq[16];
        channel_name(name, chan);
        std::snprintf(freq, sizeof freq, "%.4f", get_freq(c.freq));
        const size_t at = text.find(name);
        const std::string line = at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
        if (line.find(freq) == std::string::npos || line.find(std::string(c.label, 3)) == std::string::npos)
            return std::string(name) + " " + freq + " " + std::string(c.label, 8) + ": not in \"" + line + "\"";
    }
    return "";
}
