/*
 * Runs the section writers in a fixed order through write_text_file, with logout as the stream
 * they share; it must be open before a filewrite_ routine is called.
 */
#include "report/report.h"

#include "report/text_file.h"

std::FILE* logout = nullptr;

namespace {

void write_all_parts()
{
    std::fputs("RIR10 Datafile Contents:\n\n", logout);
    filewrite_vfo(0);
    filewrite_vfo(1);
    filewrite_pmrdata();
    filewrite_priority();
    filewrite_system();
    filewrite_all_channels();
    filewrite_all_pms();
    filewrite_all_pmspass();
    filewrite_mrlink();
    filewrite_pmslink();
    filewrite_bandplan();
    filewrite_banner();
    filewrite_linktable();
}

}  // namespace

int write_report(const char* name)
{
    return write_text_file(name, logout, write_all_parts);
}
