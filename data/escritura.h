#pragma once
// The one writer of every output file: the report, the PDF, the CSV files,
// the chart's pictures. A set of outputs is written whole or not at all.
// Its POSIX form is in escritura_posix.cpp, its standard C++ form (for
// systems without POSIX) in escritura_portable.cpp, what both share in
// escritura_lote.cpp.
#include <memory>
#include <string>
#include <vector>

namespace autoclave {

// Outputs prepared one by one and then written together.
//
// A regular file is replaced: its bytes go to a uniquely named temporary file
// in its folder, reach the disk (fsync) and are renamed over it, keeping the
// old file's owner, group and permissions (without POSIX: its permissions,
// and no fsync). A file the user may not write is
// refused. When the owner or group cannot be kept (the user is not the
// owner), the file has other names (hard links) or its folder is closed to
// the user, it is rewritten in place instead, so that it stays what it was. A symbolic link keeps pointing where
// it did and its target receives the bytes; a link loop is an error. A FIFO,
// a device or a descriptor link (/dev/stdout, /dev/fd/N) is written in place.
//
// Every check and every temporary file is made by `agrega`; `confirma` then
// writes the in-place targets in the order they were added and renames the
// temporary files. A failure anywhere removes every temporary file, so no
// replaced file of the set changes unless all of them could be written.
class LoteEscritura {
public:
    LoteEscritura();
    ~LoteEscritura();  // removes the temporary files of a set not confirmed
    LoteEscritura(const LoteEscritura&) = delete;
    LoteEscritura& operator=(const LoteEscritura&) = delete;

    // Prepares `bytes` for the file at `ruta`; `que` says what it is ("el
    // informe", ...). Raises ErrorEjecucion naming the path and the reason.
    void agrega(const std::string& ruta, std::string bytes, const std::string& que);
    // Prepares `bytes` for the process's standard output.
    void agregaSalidaEstandar(std::string bytes);
    // Writes everything prepared. Raises ErrorEjecucion on the first failure.
    void confirma();

    struct Pendiente;

private:
    std::vector<std::unique_ptr<Pendiente>> pendientes_;
    void descarta() noexcept;
};

// One output alone: LoteEscritura with `ruta` and nothing else.
void escribeAtomico(const std::string& ruta, const std::string& bytes, const std::string& que);

// `bytes` to the standard output, every byte or ErrorEjecucion (a full disk,
// a closed standard output).
void escribeSalidaEstandar(const std::string& bytes);

}  // namespace autoclave
