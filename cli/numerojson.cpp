/*
 * Turns stored floats into JSON numbers through their shortest round-trip decimal.
 */
#include "cli/numerojson.h"

#include <charconv>

namespace autoclave::cli {

// Goes through text, so 0.1f becomes 0.1, not 0.10000000149011612.
Json numero(float x) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

Json numero(const std::optional<float>& x) { return x ? numero(*x) : Json(nullptr); }

}  // namespace autoclave::cli
