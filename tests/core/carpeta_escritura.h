#pragma once
// A folder of its own for each test of the file writer, and the helpers
// that read what the writer left there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/error.h"
#include "data/escritura.h"
#include "tests/comun/mensaje_error.h"

namespace autoclave {

namespace fs = std::filesystem;

class Escritura : public ::testing::Test {
protected:
    fs::path dir_;
    void SetUp() override {
        // Two test programs may run at once (the writer's two forms): a folder of its own each.
        dir_ = fs::temp_directory_path() / ("autoclave-escritura-" + std::to_string(std::random_device{}()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    static std::string lee(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void escribe(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    // Names in the folder: a temporary file left behind would show here.
    std::vector<std::string> nombres(const fs::path& carpeta) {
        std::vector<std::string> r;
        for (auto& e : fs::directory_iterator(carpeta)) r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    // The message of writing the report to `p`.
    static std::string error(const fs::path& p) {
        return prueba::mensajeDe([&] { escribeAtomico(p.string(), "informe", "el informe"); });
    }
};

}  // namespace autoclave
