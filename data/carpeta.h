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
// existing folder: then `instalada`.
std::filesystem::path eligeCarpeta(const std::filesystem::path& trabajo, const std::filesystem::path& instalada);

// The installed data folder of a program whose binary lives in
// `carpetaPrograma`: the install layout's data folder taken relative to its
// binaries (../share/quelvaro), so an installed tree works wherever it sits.
std::filesystem::path carpetaInstalada(const std::filesystem::path& carpetaPrograma);

// Folder of the binary of a program started as `argv0`: its own folder when
// the name has one, otherwise the first folder of the search path `ruta`
// (":"-separated, as PATH) holding an executable of that name. Symbolic links
// are followed. Empty when it cannot be found.
std::filesystem::path carpetaDelPrograma(const std::string& argv0, const std::string& ruta);

// Registers the folder of the running program's binary. Until a program
// registers itself (tests, benchmarks) there is no installed folder and the
// working folder is always used.
void fijaCarpetaPrograma(const std::filesystem::path& carpeta);

// eligeCarpeta(trabajo, installed folder of the registered program).
std::filesystem::path carpetaDatos(const std::filesystem::path& trabajo);

}  // namespace autoclave
