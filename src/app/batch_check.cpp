// rir10 --check DATAFILE: what the section editors would ask about, and the
// channels off their step's grid, for a data file; one problem a line.
#include "app/batch.h"

#include "app/batch_util.h"
#include "image/radio_image.h"
#include "image/section_checks.h"

#include <cstdio>

int batch_check(int argc, char** argv)
{
    if (argc != 1)
        return batch_fail("--check takes DATAFILE");
    if (batch_read_image(argv[0], x10) != 0)
        return 1;
    const std::vector<check_problem> problems = image_problems(x10);
    for (const check_problem& p : problems)
        std::printf("%s\n", problem_line(p).c_str());
    return problems.empty() ? 0 : 1;
}
