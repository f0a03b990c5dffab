/*
 * Plays a text script against the running game, one line at a time, and ends with a verdict.
 * Static ScriptCommand objects put themselves into one shared list; the player splits a line into
 * words, finds the command by its first one or two words and calls it with the rest. Commands act
 * by queuing input and stepping the world in fixed frames, and report failure as a non-empty
 * string. Two more pieces of static state link them to the player: error lines collected by the
 * log listener, which fail the script, and a single slot for a wall-time wait that the player
 * takes over once the command has returned.
 */
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/script/ScriptCommands.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StopSignal.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/NodeQuery.h"
#include "engine/render/Text.h"

namespace tl::app {
namespace {

// Game seconds per headless frame, whatever the wall clock does. Durations turn into frame counts
// through it: half a second is 30 frames.
constexpr float kStep = 1.f / 60.f;

// A function-local static, because commands in other source files register during static
// initialization, whose order between files is not fixed. The first caller creates the vector.
std::vector<const ScriptCommand*>& List() {
    static std::vector<const ScriptCommand*> l;
    return l;
}

// One entry is enough to fail the script at the player's next look, and the message quotes the
// first one.
std::vector<std::string>& ErrorLines() {
    static std::vector<std::string> e;
    return e;
}

// Fragments of error lines a script expects (allow error "..."): those do not fail it.
std::vector<std::string>& AllowedErrors() {
    static std::vector<std::string> a;
    return a;
}

// Plain, case-sensitive substring match. An empty fragment would match every line, which is why
// CmdAllowError refuses one.
bool Allowed(std::string_view text) {
    for (auto& f : AllowedErrors())
        if (text.find(f) != std::string_view::npos) return true;
    return false;
}

// The text is copied into the list, so the view need not outlive the call.
void OnLog(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error && !Allowed(text)) ErrorLines().emplace_back(text);
}

// Reads the words at i and i + 1; the size test comes first so that neither read runs past the
// end. p is written only when both parse.
bool Point(const std::vector<std::string>& a, size_t i, glm::vec2& p) {
    double x, y;
    if (a.size() < i + 2 || !script::Coordinate(a[i], x) || !script::Coordinate(a[i + 1], y)) return false;
    p = {float(x), float(y)};
    return true;
}

// A frame runs after each event, so the game sees the pointer arrive, go down and come up in three
// separate frames.
void Tap(glm::vec2 p) {
    Input::QueuePointerMove(p);
    script::Frames(1);
    Input::QueuePointerButton(0, true, p);
    script::Frames(1);
    Input::QueuePointerButton(0, false, p);
    script::Frames(1);
}

std::string CmdWait(const std::vector<std::string>& a) {
    double s;
    if (a.size() != 1 || !script::Seconds(a[0], s)) return "usage: wait SECONDS" + script::kSecondsRange;
    // The range was checked above, so false here means that the frame cap in WaitSeconds ran out.
    if (!script::WaitSeconds(s)) return "game time stands still (time scale 0)";
    return "";
}

std::string CmdFrames(const std::vector<std::string>& a) {
    int n;
    if (a.size() != 1 || !script::Integer(a[0], n, 0))
        return "usage: frames N (a whole number from 0 to 2147483647)";
    script::Frames(n);
    return "";
}

// FindNode also returns inactive nodes, so that case is refused here. The point is taken once,
// before the three frames of the tap: a node that moves during them is still tapped at its old
// place.
std::string CmdTap(const std::vector<std::string>& a) {
    if (a.size() != 1) return "usage: tap NODEPATH";
    Node* n = script::FindNode(a[0]);
    if (!n) return "no node " + a[0];
    if (!n->activeInHierarchy()) return "node " + a[0] + " is not active";
    auto p = NodeQuery::ScreenPoint(n);
    if (!p) return "node " + a[0] + " has no place on the screen (no rectangle and no camera)";
    Tap(*p);
    return "";
}

std::string CmdTapAt(const std::vector<std::string>& a) {
    glm::vec2 p;
    if (a.size() != 2 || !Point(a, 0, p)) return "usage: tapat X Y";
    Tap(p);
    return "";
}

// Sends only one half of a click. The button stays down until a later line releases it, so scripts
// can build gestures from down, move and up.
std::string CmdButton(const std::vector<std::string>& a, bool down) {
    glm::vec2 p;
    if (a.size() != 2 || !Point(a, 0, p)) return down ? "usage: down X Y" : "usage: up X Y";
    Input::QueuePointerButton(0, down, p);
    script::Frames(1);
    return "";
}

std::string CmdMove(const std::vector<std::string>& a) {
    glm::vec2 p;
    if (a.size() != 2 || !Point(a, 0, p)) return "usage: move X Y";
    Input::QueuePointerMove(p);
    script::Frames(1);
    return "";
}

std::string CmdDrag(const std::vector<std::string>& a) {
    glm::vec2 p0, p1;
    double secs;
    if (a.size() != 5 || !Point(a, 0, p0) || !Point(a, 2, p1) || !script::Seconds(a[4], secs))
        return "usage: drag X1 Y1 X2 Y2 SECONDS" + script::kSecondsRange;
    // Rounded to the nearest frame and at least one: 0.5 s gives 30 steps, 0 s gives 1. The
    // largest accepted time gives about 60 million, which fits an int.
    int steps = std::max(1, static_cast<int>(std::lround(secs / kStep)));
    script::Drag(p0, p1, steps);
    return "";
}

std::string CmdKey(const std::vector<std::string>& a) {
    int code;
    if (a.size() != 2 || (a[0] != "down" && a[0] != "up") || !script::Integer(a[1], code, 0))
        return "usage: key down|up CODE (a key code from 0 to 2147483647)";
    Input::QueueKey(static_cast<KeyCode>(code), a[0] == "down");
    script::Frames(1);
    return "";
}

std::string CmdScreenshot(const std::vector<std::string>& a) {
    if (a.size() != 1) return "usage: screenshot PATH.png";
    if (!Graphics::SaveScreenshot(a[0])) return "cannot save the screenshot " + a[0];
    return "";
}

// Joins the words with single spaces, so wider gaps survive only inside quotes. The line is logged
// as info and therefore does not count as an error.
std::string CmdLog(const std::vector<std::string>& a) {
    std::string t;
    for (auto& w : a) t += (t.empty() ? "" : " ") + w;
    LogInfo(t);
    return "";
}

// Must stand on a line before the command that provokes the error, since the player checks for
// errors as soon as that command returns. A fragment stays allowed for the rest of the process.
std::string CmdAllowError(const std::vector<std::string>& a) {
    if (a.size() != 1 || a[0].empty()) return "usage: allow error \"part of the error line\"";
    AllowedErrors().push_back(a[0]);
    std::erase_if(ErrorLines(), [](const std::string& line) { return Allowed(line); });
    return "";
}

// Lookup tries two-word names first, so this runs only when "expect" plus the next word is not
// itself a command, as "expect pref" is.
std::string CmdExpect(const std::vector<std::string>& a) {
    if (a.size() < 2) return "usage: expect NODEPATH active|inactive|text \"...\"";
    Node* n = script::FindNode(a[0]);
    if (!n) return "no node " + a[0];
    if (a[1] == "active" && a.size() == 2) {
        if (!n->activeInHierarchy()) return "expected " + a[0] + " to be active, it is inactive";
        return "";
    }
    if (a[1] == "inactive" && a.size() == 2) {
        if (n->activeInHierarchy()) return "expected " + a[0] + " to be inactive, it is active";
        return "";
    }
    if (a[1] == "text" && a.size() == 3) {
        auto t = NodeQuery::Text(n);
        if (!t) return "node " + a[0] + " shows no text";
        // Either form passes: the text as stored, tags included, or the text with its tags
        // stripped. The whole text must be equal, not just a part.
        if (*t != a[2] && TextLayout::StripTags(*t) != a[2])
            return "expected " + a[0] + " to show \"" + a[2] + "\", it shows \"" + *t + "\"";
        return "";
    }
    return "usage: expect NODEPATH active|inactive|text \"...\"";
}

// These constants exist for their constructors, which enter them in List.
const ScriptCommand kWait("wait", "wait SECONDS", CmdWait);
const ScriptCommand kFrames("frames", "frames N", CmdFrames);
const ScriptCommand kTap("tap", "tap NODEPATH", CmdTap);
const ScriptCommand kTapAt("tapat", "tapat X Y", CmdTapAt);
const ScriptCommand kDown("down", "down X Y", [](auto& a) { return CmdButton(a, true); });
const ScriptCommand kUp("up", "up X Y", [](auto& a) { return CmdButton(a, false); });
const ScriptCommand kMove("move", "move X Y", CmdMove);
const ScriptCommand kDrag("drag", "drag X1 Y1 X2 Y2 SECONDS", CmdDrag);
const ScriptCommand kKey("key", "key down|up CODE", CmdKey);
const ScriptCommand kShot("screenshot", "screenshot PATH.png", CmdScreenshot);
const ScriptCommand kLog("log", "log \"text\"", CmdLog);
const ScriptCommand kAllowError("allow error", "allow error \"part of an error line the script expects\"",
                                CmdAllowError);
const ScriptCommand kExpect("expect", "expect NODEPATH active|inactive|text \"...\"", CmdExpect);

// wait saved [SECONDS]: runs frames until what was saved is durable, at most SECONDS of wall time
// (default 10). Natively a save is durable once written; in a web page once the copy to the
// browser's storage has ended, which takes real time while the script's clock does not wait.
std::string CmdWaitSaved(const std::vector<std::string>& a) {
    double limit = 10;
    if (a.size() > 1 || (a.size() == 1 && !script::Seconds(a[0], limit)))
        return "usage: wait saved [SECONDS]" + script::kSecondsRange;
    if (!DataFolder::Persisting()) return "";
    script::WaitWallTime([] { return !DataFolder::Persisting(); }, limit,
                         [] { return std::string("the saves were still being copied after the limit"); });
    return "";
}
const ScriptCommand kWaitSaved("wait saved", "wait saved [SECONDS]", CmdWaitSaved);

// Sets used to the number of words that form the name, so the caller can drop them. "wait saved 5"
// matches the two-word name and leaves "5"; "wait 5" finds no such pair and falls back to "wait"
// with used = 1. When two commands share a name, the one registered first wins.
const ScriptCommand* Lookup(const std::vector<std::string>& w, size_t& used) {
    if (w.size() >= 2)
        for (auto* c : List())
            if (c->name == w[0] + " " + w[1]) return used = 2, c;
    for (auto* c : List())
        if (c->name == w[0]) return used = 1, c;
    return nullptr;
}

}  // namespace

// The list keeps the raw address, so a command must live as long as lookups happen, hence static
// objects. A copy would not be registered.
ScriptCommand::ScriptCommand(std::string n, std::string u, ScriptFn f)
    : name(std::move(n)), usage(std::move(u)), fn(std::move(f)) {
    List().push_back(this);
}

const std::vector<const ScriptCommand*>& ScriptCommands() { return List(); }

std::string ScriptHelp() {
    // Sorts a copy, because Lookup depends on the registration order of the list itself.
    std::vector<const ScriptCommand*> sorted = List();
    std::sort(sorted.begin(), sorted.end(),
              [](const ScriptCommand* a, const ScriptCommand* b) { return a->name < b->name; });
    std::string text;
    for (const auto* c : sorted) text += c->usage + "\n";
    return text;
}

namespace script {

// A stop request ends the run early without telling the caller; the player notices it at its next
// turn.
void Frames(int n) {
    for (int i = 0; i < n && !StopSignal::Requested(); ++i) World::Step(kStep);
}

bool WaitSeconds(double s) {
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(s >= 0 && s <= kMaxSeconds)) return false;  // commands check first; this keeps the count in range
    // The tiny slack keeps rounding in the summed frame times from costing one extra frame.
    double end = Time::time() + s - 1e-9;
    // Enough frames for the wait at any time scale above a twentieth, then give up.
    long long limit = static_cast<long long>(std::ceil(s / kStep)) * 20 + 10;
    // For s = 1 the cap is 60 * 20 + 10 = 1210 frames. With time scale 0 the clock never reaches
    // end, and the cap is what ends the loop.
    for (long long i = 0; Time::time() < end && !StopSignal::Requested(); ++i) {
        if (i >= limit) return false;
        World::Step(kStep);
    }
    // Also reached after a stop request, so an interrupted wait is not reported as time standing
    // still.
    return true;
}

// "A/B/C" looks for a top-level node "A" and then for "B/C" below it. Several top-level nodes may
// share a name, so a miss under one moves on to the next.
Node* FindNode(const std::string& path) {
    if (path.empty()) return nullptr;
    std::vector<Node*> roots = SceneManager::ActiveScene().GetRootNodes();
    // Children of the persistent root count as top-level nodes, though the root itself does not.
    // They come after the scene's own, which win when names are equal.
    if (Node* p = SceneManager::PersistentRoot())
        for (size_t i = 0; i < p->childCount(); ++i) roots.push_back(p->GetChild(i));
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (Node* r : roots) {
        if (r->name != first) continue;
        if (slash == std::string::npos) return r;
        if (Node* n = r->Find(path.substr(slash + 1))) return n;
    }
    // Only a bare name is searched at any depth, and only after no top-level node had it. A path
    // with a slash must start at the top.
    if (slash == std::string::npos)
        for (Node* r : roots)
            if (Node* n = r->FindDeep(path)) return n;
    return nullptr;
}

// Takes steps + 3 frames. With steps = 4 the pointer is moved to 1/4, 2/4, 3/4 and 4/4 of the way,
// so it has arrived before the release.
void Drag(glm::vec2 p0, glm::vec2 p1, int steps) {
    Input::QueuePointerMove(p0);
    Frames(1);
    Input::QueuePointerButton(0, true, p0);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        Input::QueuePointerMove(p0 + (p1 - p0) * (float(i) / steps));
        Frames(1);
    }
    Input::QueuePointerButton(0, false, p1);
    Frames(1);
}

bool Number(const std::string& w, double& out) {
    if (w.empty()) return false;
    char* end = nullptr;
    out = std::strtod(w.c_str(), &end);
    // The whole word must be used up, so "12px" fails. strtod also accepts "inf" and "nan" and
    // turns "1e999" into infinity; isfinite refuses these. out may have been overwritten even when
    // the result is false.
    return end && *end == 0 && std::isfinite(out);
}

bool Integer(const std::string& w, int& out, long long lo, long long hi) {
    // strtoll skips leading white space, so a quoted " 5" would pass without this test.
    if (w.empty() || std::isspace(static_cast<unsigned char>(w[0]))) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(w.c_str(), &end, 10);
    if (errno == ERANGE || !end || *end != 0 || v < lo || v > hi) return false;
    // Lossless as long as lo and hi lie within int, as the defaults do. "2.5" and "1e3" were
    // refused above because parsing stopped before their end.
    out = static_cast<int>(v);
    return true;
}

bool Seconds(const std::string& w, double& out) { return Number(w, out) && out >= 0 && out <= kMaxSeconds; }

bool Coordinate(const std::string& w, double& out) {
    return Number(w, out) && std::fabs(out) <= kMaxCoordinate;
}

}  // namespace script

// A quote opens a quoted word only at the start of a word: a"b c" splits into a"b and c". Text
// right after a closing quote starts a new word, and "" yields an empty word that is kept.
std::vector<std::string> SplitScriptLine(const std::string& line, std::string& error) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    // \n is a line break (texts of two lines); any other character stands for itself.
                    char e = line[i++];
                    w += e == 'n' ? '\n' : e;
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) {
                // The words read so far are dropped. An empty result alone also means a blank
                // line, so callers must look at error first.
                error = "unclosed quote";
                return {};
            }
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
        }
        out.push_back(std::move(w));
    }
    return out;
}

// Leaves the collected lines in place, so errors from before Open calls this again still count
// against the script.
void WatchErrorLog() { SetLogListener(&OnLog); }

namespace {
// The wall-time wait a command asked for, taken over by the player after the command returns.
struct WallWait {
    std::function<bool()> done;
    std::function<std::string()> failure;
    std::chrono::steady_clock::time_point end;
};
// Holds one request; a second call within the same command replaces the first. The callbacks run
// after the command has returned, so they must own what they use: capture by copy or shared
// pointer, not by reference to locals.
std::optional<WallWait>& AskedWait() {
    static std::optional<WallWait> w;
    return w;
}
}  // namespace

void script::WaitWallTime(std::function<bool()> done, double limitSeconds,
                          std::function<std::string()> failure) {
    // The deadline counts from the request, on the steady clock, so a change of the system time
    // does not move it. The cast is needed because fractional seconds do not convert implicitly to
    // the clock's whole ticks.
    auto end =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(limitSeconds));
    AskedWait() = WallWait{std::move(done), std::move(failure), end};
}

// The header only declares this type, which keeps WallWait private to this source file.
struct ScriptPlayer::Wait : WallWait {};

// Defined here rather than in the header because destroying the unique_ptr needs the complete Wait
// type.
ScriptPlayer::ScriptPlayer() = default;
ScriptPlayer::~ScriptPlayer() = default;

bool ScriptPlayer::Open(const std::string& file) {
    file_ = file;
    std::ifstream in(file);
    // A folder opens as a stream that reads nothing, and would pass having run nothing.
    if (!Files::Exists(file) || !in) {
        Fail(0, "cannot read the script");
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
    }
    WatchErrorLog();
    return true;
}

// Returns false so that Step can end with "return Fail(...)". The message is built before the
// call, so it may come from wait_, which is dropped here.
bool ScriptPlayer::Fail(int line, const std::string& message) {
    verdict_ =
        "script failed: " + file_ + (line ? ":" + std::to_string(line) : std::string()) + ": " + message;
    result_ = 1;
    ended_ = true;
    wait_.reset();
    SetLogListener(nullptr);
    return false;
}

bool ScriptPlayer::Pass() {
    verdict_ = "script passed";
    result_ = 0;
    ended_ = true;
    SetLogListener(nullptr);
    return false;
}

// True asks the host to call again. A budget of 0 still gets one turn, because first lets the loop
// in before the clock is consulted.
bool ScriptPlayer::Step(double budgetSeconds) {
    if (ended_) return false;
    auto until =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(budgetSeconds));
    for (bool first = true; first || std::chrono::steady_clock::now() < until; first = false) {
        if (StopSignal::Requested()) return Pass();  // the host reports it and shuts down
        // A pending wait blocks the next line. Past the deadline it fails without another look;
        // otherwise one frame runs and done is asked, and a "not yet" returns to the host even
        // with budget left.
        if (wait_) {
            // One look a step: the network works in real time, and in a web page its answers arrive
            // only between the host's frames.
            if (std::chrono::steady_clock::now() > wait_->end) return Fail(next_, wait_->failure());
            script::Frames(1);
            if (!wait_->done()) return true;
            wait_.reset();
            // Covers errors logged by the command that asked for the wait as well as those logged
            // during it.
            if (!ErrorLines().empty()) return Fail(next_, "error in the log: " + ErrorLines().front());
            continue;
        }
        // Errors logged while the scene loaded (WatchErrorLog was called before) count against the first
        // line.
        if (next_ >= static_cast<int>(lines_.size())) return Pass();
        const std::string& line = lines_[next_++];
        std::string err;
        auto words = SplitScriptLine(line, err);
        if (!err.empty()) return Fail(next_, err);
        if (!ErrorLines().empty()) return Fail(next_, "error in the log: " + ErrorLines().front());
        // Only the first word decides, so a # further along is an ordinary argument.
        if (words.empty() || words[0].starts_with("#")) continue;
        size_t used = 0;
        const ScriptCommand* c = Lookup(words, used);
        if (!c) return Fail(next_, "unknown command " + words[0]);
        std::vector<std::string> args(words.begin() + used, words.end());
        // Clears any leftover request, so that a wait found after the call belongs to this
        // command.
        AskedWait().reset();
        std::string msg = c->fn(args);
        // The command's own message takes precedence over an error it logged.
        if (!msg.empty()) return Fail(next_, msg);
        if (AskedWait()) {
            wait_ = std::make_unique<Wait>(Wait{std::move(*AskedWait())});
            AskedWait().reset();
            continue;
        }
        if (!ErrorLines().empty()) return Fail(next_, "error in the log: " + ErrorLines().front());
    }
    return true;
}

int RunScript(const std::string& file) {
    ScriptPlayer player;
    if (player.Open(file)) {
        // The huge budget lets Step return only for a wait or the end of the script. In nanosecond
        // ticks it is 1e18, which still fits 64 bits. The short sleep keeps a wait from spinning
        // the processor between looks.
        while (player.Step(1e9))
            if (player.waitingForWallTime()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A stop by a signal is reported by the host.
    if (!StopSignal::Requested())
        std::fprintf(player.result() ? stderr : stdout, "%s\n", player.verdict().c_str());
    return player.result();
}

}  // namespace tl::app
