/*
 * Remembers the files this run reads by device and inode, so that an output is recognised as one
 * of them even under another name or through a link. The note functions fill one slot per role,
 * input_clash compares a file's status with the slots, and last_input_clash hands back the text of
 * the latest match.
 */
#include "base/input_files.h"

#include "base/file_lookup.h"

#include <cstdio>
#include <iterator>

namespace {

struct input_file {
    bool known = false;
    dev_t dev = 0;
    ino_t ino = 0;
    char name[PATH_SIZE] = "";
};

input_file inputs[static_cast<int>(input_role::count)];

const char* const role_names[] = {"the data file", "the CSV file", "the configuration file"};
static_assert(std::size(role_names) == static_cast<size_t>(input_role::count));

char clash_text[PATH_SIZE + 32] = "";

// The input is still the file its name leads to. A file deleted since may
// have left its inode number to a new one, which is no input of ours.
bool still_there(const input_file& in)
{
    char found[PATH_SIZE];
    find_file(in.name, found, sizeof found);
    struct stat st;
    return found[0] != '\0' && stat(found, &st) == 0 && st.st_dev == in.dev && st.st_ino == in.ino;
}

}  // namespace

void note_input(input_role role, const char* name, int fd)
{
    struct stat st;
    // A failed fstat empties the slot, so no earlier file stays noted for the role.
    if (fstat(fd, &st) == 0)
        note_input(role, name, st);
    else
        inputs[static_cast<int>(role)] = input_file{};
}

void note_input(input_role role, const char* name, const struct stat& st)
{
    input_file& in = inputs[static_cast<int>(role)];
    in.known = true;
    in.dev = st.st_dev;
    in.ino = st.st_ino;
    std::snprintf(in.name, sizeof in.name, "%s", name);
}

void note_named_input(input_role role, const char* name)
{
    // A file already noted wins; the name is looked up only while the slot is empty.
    if (inputs[static_cast<int>(role)].known)
        return;
    char found[PATH_SIZE];
    find_file(name, found, sizeof found);
    struct stat st;
    if (found[0] != '\0' && stat(found, &st) == 0 && S_ISREG(st.st_mode))
        note_input(role, name, st);
}

void forget_inputs()
{
    for (auto& in : inputs)
        in = input_file{};
}

const char* input_clash(const struct stat& st, const input_role* allowed)
{
    for (int r = 0; r < static_cast<int>(input_role::count); r++) {
        const input_file& in = inputs[r];
        if (!in.known || in.dev != st.st_dev || in.ino != st.st_ino)
            continue;
        // The allowed role is passed over, not accepted outright: the same file may also fill
        // another role, which still clashes.
        if (allowed != nullptr && static_cast<int>(*allowed) == r)
            continue;
        if (!still_there(in))
            continue;
        std::snprintf(clash_text, sizeof clash_text, "%s %s", role_names[r], in.name);
        // The text stays until the next clash; a call that finds none leaves it unchanged.
        return clash_text;
    }
    return nullptr;
}

const char* last_input_clash()
{
    return clash_text;
}
