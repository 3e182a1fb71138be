/*
 * Rethrows the captured exception and catches the most specific kinds first: a filesystem_error or
 * bad_alloc caught later would fall into the generic std::exception branch and lose its own
 * wording.
 */
#include "data/fallo.h"

#include <filesystem>
#include <new>

#include "data/archivo.h"
#include "data/error.h"

namespace autoclave {

std::string describeFallo(std::exception_ptr fallo) {
    try {
        std::rethrow_exception(fallo);
    } catch (const ErrorEjecucion& e) {
        return e.what();
    } catch (const std::bad_alloc&) {
        return "Memoria insuficiente";
    } catch (const std::filesystem::filesystem_error& e) {
        std::string m = "Error del sistema de archivos: " + razonDelSistema(e.code());
        // The path is added, in quotes, only when the library attached one.
        if (!e.path1().empty()) m += " (\"" + e.path1().string() + "\")";
        return m;
    } catch (const std::exception& e) {
        return std::string("Error inesperado: ") + e.what();
    } catch (...) {
        return "Error inesperado";
    }
}

}  // namespace autoclave
