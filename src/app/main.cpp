// tidelorn: play in a window, play headless, or run a tool subcommand (see --help).
#include <CLI/CLI.hpp>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/Host.h"
#include "app/script/ScriptCommands.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/DataFolder.h"
#include "localization/Language.h"
#include "localization/LocalInit.h"

namespace {

// Ties each shared flag to a field of o by reference, so o has to outlive the parse. Subcommands
// and the game itself use the same set, and nothing takes effect until ApplyCommonOptions reads
// the fields.
void AddCommonOptions(CLI::App& app, tl::app::CommonOptions& o) {
    app.add_option("--assets", o.assets, "resource store folder (default: the game's assets)");
    app.add_option("--data-dir", o.dataDir, "folder for saves and preferences");
    app.add_option("--now", o.now, "fix the clock, e.g. 2026-12-23T08:00:00");
    app.add_option("--language", o.language, "language name, e.g. English or ChineseSimplified");
    app.add_option("--log-level", o.logLevel, "debug, info, warning or error");
    app.add_option("--seed", o.seed, "seed of the random numbers");
}

// Applies the options every mode shares; false with a message on bad input.
bool ApplyCommonOptions(const tl::app::CommonOptions& o) {
    // Empty text means the option was not given, and that setting keeps its current value. The
    // steps run in order and the first bad value returns at once, with the earlier settings
    // already applied; main then ends with code 2.
    if (!o.assets.empty()) tl::AssetStore::SetRoot(o.assets);
    if (!o.dataDir.empty()) tl::DataFolder::SetOverride(o.dataDir);
    if (!o.logLevel.empty() && !tl::SetLogLevel(o.logLevel)) {
        std::fprintf(stderr, "tidelorn: unknown log level '%s' (debug, info, warning, error)\n",
                     o.logLevel.c_str());
        return false;
    }
    if (!o.now.empty()) {
        auto t = tl::Clock::ParseIso(o.now);
        if (!t) {
            std::fprintf(stderr, "tidelorn: --now '%s' is not a date like 2026-12-23T08:00:00\n",
                         o.now.c_str());
            return false;
        }
        tl::Clock::SetFixed(*t);
    }
    // The sign is tested before the cast, because -1 would turn into the largest uint64_t. 0 is a
    // usable seed; a negative one leaves the generator alone.
    if (o.seed >= 0) tl::Random::Seed(static_cast<uint64_t>(o.seed));
    if (!o.language.empty()) {
        // Parse serves only as a check here: its result is dropped and the text itself is handed
        // on to LocalInit.
        if (!tl::Language::Parse(o.language)) {
            std::fprintf(stderr, "tidelorn: unknown language '%s' (e.g. English, ChineseSimplified)\n",
                         o.language.c_str());
            return false;
        }
        tl::LocalInit::commandLineLanguage = o.language;
    }
    tl::app::ApplyHostOptions(o);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // One malloc arena for every thread: the renderer's rasteriser threads and the start-up's decoders
    // would each keep an arena of their own, megabytes that stay with the process once freed.
    mallopt(M_ARENA_MAX, 1);
    // Blocks from 256 KiB up (pictures, their decoding, the renderer's textures) are mapped on their own
    // and go back to the system when freed. By default the limit grows to the largest block freed, and
    // the start-up's pictures, freed once drawn, then left megabytes of holes in the heap it keeps.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    auto& common = tl::app::Options();

    // A subcommand is the first word that names one; everything after it belongs to it.
    for (int i = 1; i < argc; ++i) {
        std::string w = argv[i];
        if (w.starts_with("-")) continue;
        for (const auto* c : tl::app::Commands()) {
            if (w != c->name) continue;
            CLI::App sub{std::string("tidelorn ") + c->name + ": " + c->help};
            AddCommonOptions(sub, common);
            sub.allow_extras();
            std::vector<std::string> rest;
            for (int k = argc - 1; k > i; --k) rest.push_back(argv[k]);
            try {
                sub.parse(rest);
            } catch (const CLI::ParseError& e) {
                return sub.exit(e);
            }
            if (!ApplyCommonOptions(common)) return 2;
            return c->fn(sub.remaining());
        }
        break;
    }

    CLI::App app{"Tidelorn - a deep-sea fishing game"};
    app.set_version_flag("--version", std::string("tidelorn ") + TL_VERSION);
    AddCommonOptions(app, common);
    tl::app::HostOptions host;
    app.add_flag("--headless", host.headless, "no window: software rendering and a virtual clock");
    app.add_option("--frames", host.frames, "stop after this many frames");
    app.add_option("--scene", host.scene, "start on this scene instead of scene 0");
    app.add_option("--script", host.script, "play a script of commands (headless)");
    app.add_option("--screenshot", host.screenshot, "save a picture of the last frame");
    app.add_flag("--debug-ui", host.debugUi, "show the debug buttons");
    app.add_flag("--still", host.still, "no ambient motion: clouds, boat, swimmers and waves hold still");
    app.add_option("--ads", host.ads, "stand-in advertisements: complete, close or instant");
    app.add_option("--ads-bridge", host.adsBridge,
                   "ad bridge: WeChatAds, BiliBiliAds, KuaiShouAds, TikTokAds or TikTokAds_QX");
    app.add_option("--platform", host.platform,
                   "mini-game platform whose own panels show: BiliBili, TikTok, WeChat or KuaiShou");
    app.add_option("--channel", host.channel, "login variant of this run, e.g. StartWechat (cloud save)");
    bool helpScript = false;
    app.add_flag("--help-script", helpScript, "list the commands of a --script file and exit");
    std::string commandsHelp = "\nCommands:\n";
    for (const auto* c : tl::app::Commands())
        commandsHelp += std::string("  ") + c->name + "  " + c->help + "\n";
    app.footer(commandsHelp);
    CLI11_PARSE(app, argc, argv);
    if (helpScript) {
        std::cout << tl::app::ScriptHelp();
        return 0;
    }
    if (!ApplyCommonOptions(common)) return 2;
    int rc = tl::app::RunHost(host);
#ifdef __EMSCRIPTEN__
    // A page keeps its runtime after main; a start that failed (the data folder open in another tab,
    // no scene) ends it, so the page hears the exit code (Module.onExit) and can show the message.
    if (rc != 0) emscripten_force_exit(rc);
#endif
    return rc;
}
