#pragma once
// Runs a shell command for the command-line tests and keeps what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace pruebas {

struct Resultado {
    int estado;  // exit status; -1 when the command did not exit by itself
    std::string salida;
};

// `orden` with the shell; standard error joins standard output unless the
// command redirects it itself (`unidos` false).
inline Resultado shell(const std::string& orden, bool unidos = true) {
    FILE* p = popen((unidos ? orden + " 2>&1" : orden).c_str(), "r");
    if (!p) return {-1, {}};
    std::string salida;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) salida.append(buf, n);
    const int estado = pclose(p);
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, salida};
}

// autoclave-cli with `args` in `carpeta` (the shipped data folder by default).
inline Resultado autoclaveCli(const std::string& args, const std::string& carpeta = AUTOCLAVE_SHARE) {
    return shell("cd '" + carpeta + "' && '" AUTOCLAVE_CLI "' " + args);
}

}  // namespace pruebas
