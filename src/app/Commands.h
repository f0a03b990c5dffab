#pragma once
// Subcommands of the tidelorn program ("tidelorn save show F", "tidelorn content check").
// A file in src/app registers one with a static Command object:
//     static tl::app::Command save("save", "decrypt or pack save files", &RunSave);
// The function gets the words after the command name and returns the exit code.
#include <string>
#include <vector>

namespace tl::app {

using CommandFn = int (*)(const std::vector<std::string>& args);

struct Command {
    Command(const char* name, const char* help, CommandFn fn);
    const char* name;
    const char* help;
    CommandFn fn;
};

const std::vector<const Command*>& Commands();

// Options every subcommand understands (--assets, --data-dir, ...), applied before the command runs.
struct CommonOptions {
    std::string assets;
    std::string dataDir;
    std::string now;
    std::string language;
    std::string logLevel;
    long long seed = -1;
};
CommonOptions& Options();

}  // namespace tl::app
