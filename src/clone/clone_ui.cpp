/*
 * Keeps the interface in use behind one pointer that falls back to a silent object, so it is never
 * null.
 */
#include "clone/clone_ui.h"

namespace {

// Answers both questions with no; the events not overridden here have empty bodies in the base
// class.
struct silent_ui final : clone_ui {
    bool confirm_transfer(const clone_transfer&) override { return false; }
    void stand_by(const clone_transfer*) override {}
    void progress(const clone_progress&) override {}
    void transfer_done(bool) override {}
    void radio_not_found(not_found_reason, const std::string&) override {}
    void message(const std::string&) override {}
    bool confirm_factory_reset() override { return false; }
    void reset_instructions() override {}
    void beep() override {}
};

silent_ui silent;
clone_ui* current = &silent;

}  // namespace

clone_ui& the_clone_ui()
{
    return *current;
}

// Only the pointer is kept, so ui must stay alive while installed.
clone_ui* set_clone_ui(clone_ui* ui)
{
    clone_ui* old = current;
    current = ui ? ui : &silent;
    return old;
}
