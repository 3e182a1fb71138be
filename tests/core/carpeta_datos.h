#pragma once
// Runs a test inside a temporary copy of the shipped data folder, so that it
// can remove or rewrite a table without touching the real one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

namespace autoclave::prueba {

class CarpetaDatos : public ::testing::Test {
public:
    std::filesystem::path anterior_, carpeta_;

    void SetUp() override {
        anterior_ = std::filesystem::current_path();
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("autoclave-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(carpeta_);
        std::filesystem::create_directories(carpeta_);
        for (auto& f : std::filesystem::directory_iterator(AUTOCLAVE_SHARE))
            if (f.is_regular_file()) std::filesystem::copy_file(f.path(), carpeta_ / f.path().filename());
        std::filesystem::current_path(carpeta_);
    }
    void TearDown() override {
        std::filesystem::current_path(anterior_);
        std::filesystem::remove_all(carpeta_);
    }
    void escribeArchivo(const std::string& nombre, const std::string& contenido) {
        std::ofstream(carpeta_ / nombre, std::ios::binary) << contenido;
    }
    void borraArchivo(const std::string& nombre) { std::filesystem::remove(carpeta_ / nombre); }
};

}  // namespace autoclave::prueba
