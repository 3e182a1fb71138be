#pragma once
// What poppler-utils read in a PDF file: its text, its page count and size,
// its fonts and its raster images.
#include <cstdio>
#include <string>

namespace prueba_pdf {

inline std::string salidaDe(const std::string& orden) {
    std::string salida;
    if (FILE* p = popen(orden.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) salida.append(buf, n);
        pclose(p);
    }
    return salida;
}

// The text of every page, in reading order (UTF-8).
inline std::string texto(const std::string& pdf) { return salidaDe("pdftotext -enc UTF-8 '" + pdf + "' - 2>&1"); }

// "Pages:", "Page size:" and the other lines of pdfinfo.
inline std::string info(const std::string& pdf) { return salidaDe("pdfinfo '" + pdf + "' 2>&1"); }

inline int paginas(const std::string& pdf) {
    const std::string i = info(pdf);
    const size_t p = i.find("Pages:");
    return p == std::string::npos ? -1 : std::stoi(i.substr(p + 6));
}

// pdffonts' table: one line per font, "emb" column yes/no.
inline std::string fuentes(const std::string& pdf) { return salidaDe("pdffonts '" + pdf + "' 2>&1"); }

// pdfimages' list: a two-line header and one line per raster image.
inline std::string imagenes(const std::string& pdf) { return salidaDe("pdfimages -list '" + pdf + "' 2>&1"); }

}  // namespace prueba_pdf
