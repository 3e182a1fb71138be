// Runs a fuzz target over files and folders of inputs once each, without
// libFuzzer: the kept corpus becomes an ordinary test with any compiler.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> entradas;
    // Absolute paths: a target may change the working folder.
    for (int i = 1; i < argc; ++i) {
        const fs::path arg = fs::absolute(argv[i]);
        if (fs::is_directory(arg)) {
            for (const auto& e : fs::directory_iterator(arg))
                if (e.is_regular_file()) entradas.push_back(e.path());
        } else {
            entradas.push_back(arg);
        }
    }
    std::sort(entradas.begin(), entradas.end());
    for (const fs::path& p : entradas) {
        std::ifstream f(p, std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "no se puede leer %s\n", p.string().c_str());
            return 1;
        }
        const std::string bytes((std::istreambuf_iterator<char>(f)), {});
        std::fprintf(stderr, "%s\n", p.filename().string().c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu entradas sin fallo\n", entradas.size());
    // An empty corpus tests nothing: that is a mistake in the build, not a pass.
    return entradas.empty() ? 1 : 0;
}
