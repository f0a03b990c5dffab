// "tidelorn save show FILE" and "tidelorn save pack JSONFILE OUTFILE".
#include <iostream>

#include "app/Commands.h"
#include "data/SaveTool.h"

namespace {

// Each subcommand is matched together with its exact word count, so "pack" with a single path
// falls through to the usage line and returns 2. "show" gets separate streams for output and
// errors.
int RunSave(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "show") return tl::SaveTool::Show(args[1], std::cout, std::cerr);
    if (args.size() == 3 && args[0] == "pack") return tl::SaveTool::Pack(args[1], args[2], std::cerr);
    std::cerr << "usage: tidelorn save show FILE | tidelorn save pack JSONFILE OUTFILE\n";
    return 2;
}

tl::app::Command save("save", "decrypt (show) or encrypt (pack) a save file", &RunSave);

}  // namespace
