#pragma once
// Texts of the readable tables: printf pads by bytes, a reader counts the
// characters ("Estabilización" takes one byte more than it shows).
#include <cstddef>
#include <string>

namespace autoclave::cli {

// Characters of a UTF-8 text: every byte that does not continue a sequence.
inline std::size_t cuentaCaracteres(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// The printf width that shows `texto` in `ancho` characters.
inline int anchoEnBytes(const std::string& texto, int ancho) {
    return ancho + static_cast<int>(texto.size() - cuentaCaracteres(texto));
}

}  // namespace autoclave::cli
