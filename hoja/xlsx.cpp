/*
 * Builds an .xlsx workbook in memory by way of a temporary file, because libxlsxwriter writes only
 * to a path. libroXlsx creates an ArchivoTemporal and opens a workbook on its path. It makes one
 * bold, wrapped, top-aligned header format that every sheet shares, and escribeHoja writes each
 * Hoja with it. It then closes the workbook and reads the finished file back as bytes. Every
 * library error becomes an ErrorEjecucion through comprueba, and the temporary file is removed
 * when libroXlsx returns or throws.
 */
#include "hoja/xlsx.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <system_error>

#include "data/archivo.h"
#include "data/error.h"
#include "data/sistema.h"

#ifdef AUTOCLAVE_POSIX
#include <unistd.h>
#else
#include <cstdio>
#include <random>
#endif

namespace autoclave {

namespace {

// The library writes a file: a temporary one of our own, read back and removed.
class ArchivoTemporal {
public:
    ArchivoTemporal() {
#ifdef AUTOCLAVE_POSIX
        std::string plantilla = (std::filesystem::temp_directory_path() / "quelvaro-XXXXXX.xlsx").string();
        // mkstemps replaces the XXXXXX and keeps the 5-character suffix ".xlsx". It creates the
        // file and returns a descriptor, which is closed at once because the library reopens the
        // path itself.
        const int fd = ::mkstemps(plantilla.data(), 5);
        if (fd < 0) falla();
        ::close(fd);
        ruta_ = plantilla;
#else
        // A name nobody has, created only if it does not exist ("x").
        std::random_device azar;
        // Only a name clash (EEXIST) earns another try. Any other error, or a clash on try number
        // 100, gives up, so there are at most 101 attempts.
        for (int intento = 0; ruta_.empty(); ++intento) {
            const std::string nombre = "quelvaro-" + std::to_string(azar()) + ".xlsx";
            const std::string ruta = (std::filesystem::temp_directory_path() / nombre).string();
            // errno is cleared so the EEXIST test below can only see what this fopen set.
            errno = 0;
            // The "x" flag makes fopen fail instead of opening a file that already exists, so two
            // runs never share a path.
            if (std::FILE* f = std::fopen(ruta.c_str(), "wbx")) {
                std::fclose(f);
                ruta_ = ruta;
            } else if (errno != EEXIST || intento == 100) {
                falla();
            }
        }
#endif
    }
    ~ArchivoTemporal() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing, even when the file is
        // already gone.
        std::filesystem::remove(ruta_, ec);
    }
    const std::string& ruta() const { return ruta_; }

private:
    std::string ruta_;
    // Reads errno, so it must be called straight after the failing call, before anything else can
    // change errno.
    [[noreturn]] static void falla() {
        throw ErrorEjecucion("No se pudo crear el archivo temporal del libro .xlsx: " +
                             razonDelSistema(std::error_code(errno, std::generic_category())));
    }
};

void comprueba(lxw_error e, const std::string& que) {
    if (e != LXW_NO_ERROR) throw ErrorEjecucion("No se pudo escribir " + que + " del libro .xlsx: " + lxw_strerror(e));
}

// Characters of a UTF-8 text, for the column widths.
size_t caracteres(const std::string& s) {
    size_t n = 0;
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx). For example, "año" is 4 bytes
    // but 3 characters.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

void escribeHoja(lxw_workbook* libro, const Hoja& h, lxw_format* cabecera) {
    // Row 0 holds the headings, so the data plus one row must fit LXW_ROW_MAX, leaving LXW_ROW_MAX
    // - 1 rows for data.
    if (h.filas.size() + 1 > LXW_ROW_MAX)
        throw ErrorEjecucion("La hoja \"" + h.nombre + "\" tiene " + std::to_string(h.filas.size()) +
                             " filas; un libro .xlsx admite " + std::to_string(LXW_ROW_MAX - 1) +
                             " bajo la cabecera");
    lxw_worksheet* hoja = workbook_add_worksheet(libro, h.nombre.c_str());
    if (!hoja) throw ErrorEjecucion("No se pudo añadir la hoja \"" + h.nombre + "\" al libro .xlsx");
    for (size_t c = 0; c < h.encabezados.size(); ++c) {
        comprueba(worksheet_write_string(hoja, 0, static_cast<lxw_col_t>(c), h.encabezados[c].c_str(), cabecera),
                  "la cabecera");
        // Wide enough for the longest word of the heading and for the figures.
        size_t palabra = 0;
        std::istringstream palabras(h.encabezados[c]);
        for (std::string p; palabras >> p;) palabra = std::max(palabra, caracteres(p));
        // Longest word, at least 12, plus 2. For example, "Temperatura del producto" has an
        // 11-character longest word, which gives a width of 12 + 2 = 14.
        const double ancho = static_cast<double>(std::max<size_t>(palabra, 12)) + 2;
        comprueba(worksheet_set_column(hoja, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), ancho, nullptr),
                  "el ancho de las columnas");
    }
    // Freezes the first row so the headings stay in view while scrolling.
    worksheet_freeze_panes(hoja, 1, 0);
    for (size_t f = 0; f < h.filas.size(); ++f) {
        const auto fila = static_cast<lxw_row_t>(f + 1);
        for (size_t c = 0; c < h.filas[f].size(); ++c) {
            const CeldaHoja& celda = h.filas[f][c];
            const auto col = static_cast<lxw_col_t>(c);
            // A cell that holds neither a double nor a string is written as nothing and stays
            // empty. A row may have more or fewer cells than there are headings.
            if (const double* x = std::get_if<double>(&celda))
                comprueba(worksheet_write_number(hoja, fila, col, *x, nullptr), "un número");
            else if (const std::string* t = std::get_if<std::string>(&celda))
                comprueba(worksheet_write_string(hoja, fila, col, t->c_str(), nullptr), "un texto");
        }
    }
}

}  // namespace

std::string libroXlsx(const std::vector<Hoja>& hojas) {
    // Declared before the workbook so that it outlives it, and its destructor deletes the file on
    // every way out.
    ArchivoTemporal temporal;
    lxw_workbook* libro = workbook_new(temporal.ruta().c_str());
    if (!libro) throw ErrorEjecucion("No se pudo empezar el libro .xlsx en " + temporal.ruta());
    try {
        lxw_format* cabecera = workbook_add_format(libro);
        format_set_bold(cabecera);
        format_set_text_wrap(cabecera);
        format_set_align(cabecera, LXW_ALIGN_VERTICAL_TOP);
        for (const Hoja& h : hojas) escribeHoja(libro, h, cabecera);
    } catch (...) {
        workbook_close(libro);
        throw;
    }
    // Only closing writes the file, so it must happen before reading back.
    comprueba(workbook_close(libro), "el archivo");
    std::ifstream entrada(temporal.ruta(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    // Running off the end of the file is normal; any other stream failure means the read went
    // wrong.
    if (!entrada.good() && !entrada.eof())
        throw ErrorEjecucion("No se pudo leer el libro .xlsx de " + temporal.ruta());
    if (bytes.empty()) throw ErrorEjecucion("El libro .xlsx de " + temporal.ruta() + " quedó vacío");
    return bytes;
}

}  // namespace autoclave
