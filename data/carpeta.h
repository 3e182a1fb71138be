#pragma once
// The folder the data and help files are read from. The program works in its
// current folder; an installed copy of the files is used only when that
// folder holds none of them. A folder with tables of one's own is never mixed
// with the installed ones, and a folder missing just one table still fails
// on that table.
#include <filesystem>
#include <string>
#include <vector>

namespace autoclave {

// The four data tables.
inline const std::string kArchivoVapor = "propiedades.txt";
inline const std::string kArchivoAire = "Propiedades del aire.txt";
inline const std::string kArchivoTemperatura = "temperatura.txt";
inline const std::string kArchivoLatitud = "latitud.txt";
// The two help texts.
inline const std::string kAyudaAutoclave = "ayudautoclave.txt";
inline const std::string kAyudaPrograma = "ayudaProg.txt";

// The four tables and the two help files of a working folder.
const std::vector<std::string>& archivosDeDatos();

// `trabajo`, unless it holds none of the six files and `instalada` is an
// existing folder: then `instalada`. Any entry with one of the six names
// counts, whatever it is (a broken link, a folder, a FIFO, a device): it is
// then read there and reported as the error it is.
std::filesystem::path eligeCarpeta(const std::filesystem::path& trabajo, const std::filesystem::path& instalada);

// The installed data folder of a program whose binary lives in
// `carpetaPrograma`: the install layout's data folder taken relative to its
// binaries (../share/quelvaro), so an installed tree works wherever it sits.
std::filesystem::path carpetaInstalada(const std::filesystem::path& carpetaPrograma);

// The links through which systems name the running binary: /proc/self/exe
// (Linux), /proc/curproc/exe (NetBSD), /proc/curproc/file (FreeBSD).
const std::vector<std::filesystem::path>& enlacesDelEjecutable();

// Folder of the running program's binary: where the first of `enlaces` that
// exists points, else the folder of `argv0` when that name has one (symbolic
// links followed). The search path is never consulted: it says where a
// program of that name could be, not where this one is. Empty when unknown.
std::filesystem::path carpetaDelEjecutable(const std::string& argv0,
                                           const std::vector<std::filesystem::path>& enlaces = enlacesDelEjecutable());

// Registers the folder of the running program's binary. Until a program
// registers itself (tests, benchmarks) there is no installed folder and the
// working folder is always used.
void fijaCarpetaPrograma(const std::filesystem::path& carpeta);

// eligeCarpeta(trabajo, installed folder of the registered program).
std::filesystem::path carpetaDatos(const std::filesystem::path& trabajo);

}  // namespace autoclave
