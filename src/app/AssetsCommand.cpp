// "tidelorn assets pack SRC_DIR OUT_DIR [--platform NAME]": hot-update packages and their manifest.
#include <iostream>

#include "app/Commands.h"
#include "hotfix/AppConst.h"
#include "hotfix/AssetsPacker.h"

namespace {

// Options may stand before, between or after the other words, since what is not an option is
// gathered in words first and judged only once all arguments are read.
int RunAssets(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    std::string platform = tl::AppConst::RuntimePlatformName();
    for (size_t i = 0; i < args.size(); ++i) {
        // A trailing --platform without a value falls through to words: "pack a b --platform" then
        // has four words and ends in the usage text.
        if (args[i] == "--platform" && i + 1 < args.size())
            platform = args[++i];
        else if (args[i].rfind("--platform=", 0) == 0)
            platform = args[i].substr(11);
        else
            words.push_back(args[i]);
    }
    // Pack's result becomes the exit code; wrong usage returns 2.
    if (words.size() == 3 && words[0] == "pack")
        return tl::AssetsPacker::Pack(words[1], words[2], platform, std::cout, std::cerr);
    std::cerr << "usage: tidelorn assets pack SRC_DIR OUT_DIR [--platform NAME]\n"
                 "  one package per top-level folder of SRC_DIR (or as SRC_DIR/"
              << tl::AssetsPacker::kLayoutFile << " says) and the manifest, in OUT_DIR/NAME (default "
              << tl::AppConst::RuntimePlatformName() << ")\n";
    return 2;
}

tl::app::Command assets("assets", "publish asset files as hot-update packages (pack)", &RunAssets);

}  // namespace
