#pragma once
// Commands of the headless script driver (tidelorn --headless --script FILE), one per line:
//   wait SECONDS | frames N | tap NODEPATH | tapat X Y | down X Y | up X Y | move X Y
//   drag X1 Y1 X2 Y2 SECONDS | key down|up CODE | screenshot PATH.png | log "text"
//   expect NODEPATH active|inactive|text "..." | wait saved [SECONDS] | # comment
// Other code adds commands with a static ScriptCommand; a two-word name ("expect scene") is matched
// before the one-word one:
//     static tl::app::ScriptCommand dumpData("dump gamedata", "dump gamedata", &DumpGameData);
// The function gets the words after the name (quotes removed) and returns "" on success or the failure
// message; the driver stops with that message and the script line.
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace tl {
class Node;
}

namespace tl::app {

using ScriptFn = std::function<std::string(const std::vector<std::string>& args)>;

struct ScriptCommand {
    ScriptCommand(std::string name, std::string usage, ScriptFn fn);
    std::string name;
    std::string usage;
    ScriptFn fn;
};

const std::vector<const ScriptCommand*>& ScriptCommands();

// Helpers for commands.
namespace script {
// Runs frames of the fixed headless step.
void Frames(int n);
// Runs frames until this much game time has passed; false when game time stands still.
bool WaitSeconds(double seconds);
// A node of the loaded scenes (persistent ones too) by path from a top-level node or by name; inactive
// nodes are found too.
Node* FindNode(const std::string& path);
// Presses the pointer at p0, moves it to p1 in `steps` even frames and lets go there, a frame after
// each event.
void Drag(glm::vec2 p0, glm::vec2 p1, int steps);
// Parses a number; false when the word is not one.
bool Number(const std::string& word, double& out);
// A whole number (no fraction, no exponent) from lo to hi; false otherwise.
bool Integer(const std::string& word, int& out, long long lo = INT_MIN, long long hi = INT_MAX);
// Game seconds from 0 to kMaxSeconds (eleven days: far longer than any script plays).
constexpr double kMaxSeconds = 1e6;
inline const std::string kSecondsRange = " (SECONDS from 0 to 1000000)";
bool Seconds(const std::string& word, double& out);
// A screen coordinate, at most kMaxCoordinate from the origin either way.
constexpr double kMaxCoordinate = 1e6;
bool Coordinate(const std::string& word, double& out);
// For a command that waits on something outside the game's clock (the network): after the command
// returns "", the player runs a frame at a time until `done` holds (the command passed) or
// `limitSeconds` of wall time have gone (it fails with `failure()`), and the host gets its own frames
// in between (a web page must return to the browser for an answer to arrive). A command that may
// already be done checks first: the player runs a frame before it looks.
void WaitWallTime(std::function<bool()> done, double limitSeconds, std::function<std::string()> failure);
}  // namespace script

// Starts counting error lines of the log (the host calls it before loading the first scene).
void WatchErrorLog();
// A script played a step at a time, for a host whose frames the platform drives (a web page).
class ScriptPlayer {
public:
    ScriptPlayer();
    ~ScriptPlayer();
    // Reads the script and starts counting error lines; false (failed) when it cannot be read.
    bool Open(const std::string& file);
    // Plays lines for about `budgetSeconds` of wall time (at least one line), or one look of a
    // wall-time wait; false once the script has ended.
    bool Step(double budgetSeconds);
    bool waitingForWallTime() const { return wait_ != nullptr; }
    // 0 when every line passed, else 1.
    int result() const { return result_; }
    // "script passed", or "script failed: FILE:LINE: message".
    const std::string& verdict() const { return verdict_; }

private:
    struct Wait;
    bool Fail(int line, const std::string& message);
    bool Pass();
    std::string file_;
    std::vector<std::string> lines_;
    int next_ = 0;  // index of the next line; the line number of the one just played
    std::unique_ptr<Wait> wait_;
    bool ended_ = false;
    int result_ = 1;
    std::string verdict_;
};
// Plays the script to its end; 0 when every line passed, else 1. Prints the verdict: "script passed"
// to stdout, or "script failed: FILE:LINE: message" to stderr.
int RunScript(const std::string& file);
// The command list for --help-script: one usage line per command, sorted by name.
std::string ScriptHelp();
// Splits a line into words; "quoted text" is one word (\" and \\ inside quotes).
std::vector<std::string> SplitScriptLine(const std::string& line, std::string& error);

}  // namespace tl::app
