#include "data/cp1252.h"


namespace autoclave {

namespace {

// Code points of bytes 0x80..0x9F; the five unassigned bytes keep their own value.
constexpr char32_t kAltos[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void anadeUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char byteDe(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kAltos[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string cp1252AUtf8(const std::string& bytes) {
    std::string s;
    s.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char b : bytes) anadeUtf8(s, b >= 0x80 && b < 0xA0 ? kAltos[b - 0x80] : b);
    return s;
}

std::string utf8ACp1252(const std::string& texto) {
    std::string s;
    s.reserve(texto.size());
    const size_t n = texto.size();
    for (size_t i = 0; i < n;) {
        auto b = static_cast<unsigned char>(texto[i]);
        if (b < 0x80) {
            s += static_cast<char>(b);
            ++i;
            continue;
        }
        // Lead byte: sequence length and smallest code point it may encode
        // (shorter forms are overlong). C0, C1 and F5..FF never start one.
        char32_t c;
        size_t largo;
        char32_t minimo;
        if (b >= 0xC2 && b <= 0xDF) {
            c = b & 0x1F, largo = 2, minimo = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F, largo = 3, minimo = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            c = b & 0x07, largo = 4, minimo = 0x10000;
        } else {
            s += '?';
            ++i;
            continue;
        }
        // An invalid sequence becomes one "?" and the byte that broke it is
        // read again as the start of what follows.
        size_t k = 1;
        for (; k < largo && i + k < n; ++k) {
            auto siguiente = static_cast<unsigned char>(texto[i + k]);
            if ((siguiente & 0xC0) != 0x80) break;
            c = (c << 6) | (siguiente & 0x3F);
        }
        const bool valido = k == largo && c >= minimo && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        s += valido ? byteDe(c) : '?';
        i += k;
    }
    return s;
}

}  // namespace autoclave
