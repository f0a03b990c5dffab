// "tidelorn codes hash CODE": the digest a redeem-code entry carries for CODE (spaces removed first,
// as the redeem screen does with a typed code).
#include <iostream>

#include "app/Commands.h"
#include "screens/ExchangeView.h"

namespace {

int RunCodes(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "hash") {
        std::string code = tl::ExchangeView::Clean(args[1]);
        if (code.empty()) {
            std::cerr << "codes hash: the code is empty once its spaces are removed\n";
            return 2;
        }
        std::cout << tl::ExchangeView::Digest(code) << "\n";
        return 0;
    }
    std::cerr << "usage: tidelorn codes hash CODE\n";
    return 2;
}

tl::app::Command codes("codes", "print the digest a redeem-code entry carries for a code", &RunCodes);

}  // namespace
