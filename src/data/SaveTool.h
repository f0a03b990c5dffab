#pragma once
// The save file tool behind "tidelorn save show FILE" and "tidelorn save pack JSONFILE OUTFILE".
// Uses the game's save cipher setting. Exit codes: 0 done, 2 bad input, with one line on `err`
// naming the file and the reason.
#include <ostream>
#include <string>

namespace tl {

class SaveTool {
public:
    static int Show(const std::string& file, std::ostream& out, std::ostream& err);
    static int Pack(const std::string& jsonFile, const std::string& outFile, std::ostream& err);
};

}  // namespace tl
