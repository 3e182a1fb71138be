#pragma once
// The one helper of the tests for an operation that must fail: the message
// of the error it raises.
#include <gtest/gtest.h>

#include <string>

#include "data/error.h"

namespace autoclave::prueba {

// What `accion` raises as an error of type `Error` (ErrorEjecucion unless
// said otherwise), as its message; "(sin error)" when it completes. Any
// other exception goes on to fail the test.
template <class Error = ErrorEjecucion, class Accion>
std::string mensajeDe(Accion&& accion) {
    try {
        accion();
    } catch (const Error& e) {
        return e.what();
    }
    return "(sin error)";
}

// Expects `accion` to raise an `Error` whose message holds `fragmento`.
template <class Error = ErrorEjecucion, class Accion>
void esperaError(Accion&& accion, const std::string& fragmento) {
    const std::string m = mensajeDe<Error>(accion);
    EXPECT_NE(m.find(fragmento), std::string::npos) << "esperaba \"" << fragmento << "\"; fue: " << m;
}

}  // namespace autoclave::prueba
