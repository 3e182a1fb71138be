// The Windows-1252 conversions: bytes to UTF-8 and back is the identity, and
// arbitrary text never loses an ASCII character to a broken sequence.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/cp1252.h"

using namespace autoclave;

namespace {

void exige(bool condicion) {
    if (!condicion) std::abort();
}

// The ASCII characters other than "?", the mark of what could not be converted.
std::string ascii(const std::string& s) {
    std::string r;
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x80 && c != '?') r += c;
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const std::string bytes(reinterpret_cast<const char*>(datos), tamano);
    exige(utf8ACp1252(cp1252AUtf8(bytes)) == bytes);
    const std::string convertido = utf8ACp1252(bytes);
    exige(convertido.size() <= bytes.size());
    exige(ascii(convertido) == ascii(bytes));
    return 0;
}
