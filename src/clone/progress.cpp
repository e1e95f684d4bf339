/*
 * Gives the interface the coming record's one-based number and text, keeping each section's first
 * text.
 */
#include "clone/progress.h"

#include "clone/clone_ui.h"
#include "clone/session.h"

void session_progress(const char* text, bool section_start)
{
    if (section_start)
        session.last_section_text = text;
    the_clone_ui().progress({text, session.done + 1, session.total, section_start});
}
