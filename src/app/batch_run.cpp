#include "app/batch.h"

#include "app/batch_clone_ui.h"
#include "app/batch_signals.h"
#include "app/batch_util.h"
#include "app/config.h"
#include "base/settings.h"
#include "image/change_record.h"
#include "clone/record_attempts.h"
#include "clone/session.h"
#include "image/radio_image.h"

#include <cstring>
#include <string>

namespace {

bool is_option(const char* word)
{
    return word != nullptr && std::strncmp(word, "--", 2) == 0;
}

const batch_verb* find_verb(const char* name)
{
    for (int i = 0; i < num_batch_verbs; i++)
        if (std::strcmp(batch_verbs[i].name, name) == 0)
            return &batch_verbs[i];
    return nullptr;
}

// A verb's own options are named in its argument text, as "[--fast]" or
// "[--since OLDFILE]".
bool names_option(const char* args, const char* word)
{
    const std::string named = std::string("[") + word;
    for (const char* at = std::strstr(args, named.c_str()); at; at = std::strstr(at + 1, named.c_str())) {
        const char after = at[named.size()];
        if (after == ']' || after == ' ')
            return true;
    }
    return false;
}

bool verb_takes(const batch_verb* verb, const char* word)
{
    return names_option(verb->args, word) || (verb->more_options && names_option(verb->more_options, word));
}

}  // namespace

bool is_batch_command(int argc, char** argv)
{
    return argc > 1 && is_option(argv[1]);
}

int run_batch(int argc, char** argv)
{
    const batch_verb* verb = find_verb(argv[1]);
    if (verb == nullptr)
        return batch_fail("unknown option %s (rir10 --help lists the commands)", argv[1]);
    for (int i = 2; i < argc; i++) {
        if (!is_option(argv[i]) || verb_takes(verb, argv[i]))
            continue;
        if (find_verb(argv[i]) != nullptr)
            return batch_fail("%s and %s cannot be combined", argv[1], argv[i]);
        return batch_fail("unknown option %s (rir10 --help lists the commands)", argv[i]);
    }

    set_default_settings();
    forget_changes();
    forget_receiver();
    load_config();
    if (config_problem()[0] != '\0')
        batch_fail("%s", config_problem());
    // The transfers report on standard error while the command runs.
    static batch_clone_ui ui;
    clone_ui* const before = set_clone_ui(&ui);
    // The demo is the editor, which takes the signals itself.
    const bool editor = verb->run == batch_demo;
    int status;
    if (editor) {
        status = verb->run(argc - 2, argv + 2);
    } else {
        batch_signals guard;
        status = verb->run(argc - 2, argv + 2);
    }
    set_clone_ui(before);
    // A transfer that a signal cut short has said so; any other command
    // ran to its end, its files complete.
    const int sig = stop_signal_noted();
    if (!editor && sig != 0) {
        if (session_stop_signal() == 0 || session.stopped_at.empty())
            batch_fail("stopped by %s: %s was ended in order; no file was left half written", stop_signal_name(sig),
                       argv[1]);
        return 1;
    }
    return status;
}
