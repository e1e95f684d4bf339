#include "report/report.h"

#include "image/atomic_file.h"
#include "report/c_numbers.h"

#include <cerrno>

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
    atomic_file f;
    logout = atomic_open(f, name);
    if (logout == nullptr) {
        errno = f.error;
        return -1;
    }
    {
        c_numbers c;
        write_all_parts();
    }
    logout = nullptr;
    return atomic_commit(f);
}
