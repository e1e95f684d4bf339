#include "clone/clone_ui.h"

#include "clone/batch_clone_ui.h"

namespace {

batch_clone_ui& batch_ui()
{
    static batch_clone_ui ui;
    return ui;
}

clone_ui* current = nullptr;

}  // namespace

clone_ui& the_clone_ui()
{
    return current ? *current : batch_ui();
}

clone_ui* set_clone_ui(clone_ui* ui)
{
    clone_ui* old = current ? current : &batch_ui();
    current = ui;
    return old;
}
