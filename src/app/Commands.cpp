/*
 * Gathers Command objects as their constructors run; function-local statics make the list and the
 * shared options exist on first use, whatever the initialisation order.
 */
#include "app/Commands.h"

namespace tl::app {

namespace {
std::vector<const Command*>& List() {
    static std::vector<const Command*> list;
    return list;
}
}  // namespace

Command::Command(const char* n, const char* h, CommandFn f) : name(n), help(h), fn(f) {
    List().push_back(this);
}

const std::vector<const Command*>& Commands() { return List(); }

CommonOptions& Options() {
    static CommonOptions o;
    return o;
}

}  // namespace tl::app
