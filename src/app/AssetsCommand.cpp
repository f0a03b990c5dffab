// "tidelorn assets pack SRC_DIR OUT_DIR [--platform NAME]": hot-update packages and their manifest.
//
// Before anything is written the packages are opened the way a player's game opens them, laid over
// the shipped assets (--assets), and the whole content is checked as `tidelorn content check` checks
// it. One problem refuses the update: OUT_DIR stays as it was and each problem is a line on stderr.
#include <iostream>

#include "app/Commands.h"
#include "app/content/ContentCheck.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "hotfix/AppConst.h"
#include "hotfix/AssetsPacker.h"
#include "hotfix/AssetsbundleManager.h"

namespace {

// The problems of the content once these packages are served, as players would get them.
std::vector<std::string> CheckUpdate(const std::vector<tl::AssetsPacker::Package>& packages) {
    // The problems are the report; the log lines the loaders write on the way would only repeat them.
    if (tl::app::Options().logLevel.empty()) tl::SetLogLevel("off");
    tl::AssetsbundleManager::ClearBundle();
    for (const auto& p : packages)
        tl::AssetsbundleManager::AddBundle(p.name, tl::AssetPackage::OpenBytes(p.bytes));
    auto report = tl::app::CheckContent();
    tl::AssetsbundleManager::ClearBundle();
    return report.problems;
}

int Pack(const std::string& src, const std::string& out, const std::string& platform) {
    if (!tl::AssetsPacker::SafePlatform(platform)) {
        std::cerr << "tidelorn assets pack: \"" << platform << "\" cannot be a platform folder name\n";
        return 1;
    }
    std::string error;
    auto packages = tl::AssetsPacker::Build(src, &error);
    if (!packages) {
        std::cerr << "tidelorn assets pack: " << error << "\n";
        return 1;
    }
    auto problems = CheckUpdate(*packages);
    if (!problems.empty()) {
        for (const auto& p : problems) std::cerr << p << "\n";
        std::cerr << "tidelorn assets pack: " << problems.size()
                  << (problems.size() == 1 ? " problem" : " problems")
                  << " in the content as this update would make it (checked over "
                  << tl::AssetStore::Root().string() << "); nothing written\n";
        return 1;
    }
    return tl::AssetsPacker::Write(*packages, out, platform, std::cout, std::cerr);
}

int RunAssets(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    std::string platform = tl::AppConst::RuntimePlatformName();
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--platform" && i + 1 < args.size())
            platform = args[++i];
        else if (args[i].rfind("--platform=", 0) == 0)
            platform = args[i].substr(11);
        else
            words.push_back(args[i]);
    }
    if (words.size() == 3 && words[0] == "pack") return Pack(words[1], words[2], platform);
    std::cerr << "usage: tidelorn assets pack SRC_DIR OUT_DIR [--platform NAME] [--assets DIR]\n"
                 "  one package per top-level folder of SRC_DIR (or as SRC_DIR/"
              << tl::AssetsPacker::kLayoutFile << " says) and the manifest, in OUT_DIR/NAME (default "
              << tl::AppConst::RuntimePlatformName()
              << "); the shipped assets (--assets) with SRC_DIR laid over them must pass the content check\n";
    return 2;
}

tl::app::Command assets("assets", "publish asset files as hot-update packages (pack)", &RunAssets);

}  // namespace
