// Runs a fuzz target over saved inputs without libFuzzer (any compiler): every file named on the
// command line, and every file inside each folder named, once. Arguments starting with "-" are
// libFuzzer options and are ignored, so the same command line works for both builds.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

static void RunFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::printf("running %s (%zu bytes)\n", p.c_str(), bytes.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path arg = argv[i];
        if (argv[i][0] == '-') continue;
        if (std::filesystem::is_directory(arg)) {
            std::vector<std::filesystem::path> inside;
            for (auto& e : std::filesystem::directory_iterator(arg))
                if (e.is_regular_file()) inside.push_back(e.path());
            std::sort(inside.begin(), inside.end());
            for (auto& p : inside) RunFile(p), ++files;
        } else if (std::filesystem::is_regular_file(arg)) {
            RunFile(arg), ++files;
        } else {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            std::_Exit(1);
        }
    }
    std::printf("%d inputs ran\n", files);
    if (files == 0) {
        // A failure status must survive targets whose exit handler ends the process early.
        std::fflush(nullptr);
        std::_Exit(1);
    }
    return 0;
}
