#pragma once
#include <cstdint>
#include <string>
#include <system_error>

namespace autoclave {

// Tables and help texts are a few kilobytes: anything larger is not one of them.
inline constexpr std::uintmax_t kLimiteArchivo = 1024 * 1024;

// The whole content of a regular file, as bytes. Raises ErrorEjecucion
// naming the path when it is missing, is not a regular file (a folder, FIFO,
// device or socket is refused before anything is read from it, so it cannot
// block), is larger than kLimiteArchivo, or cannot be read; the message says
// what the system reported.
std::string leeArchivo(const std::string& ruta);
// The same with another size limit, for files that are not tables.
std::string leeArchivo(const std::string& ruta, std::uintmax_t limite);

// The system's reason for a failed file operation, in Spanish for the usual
// ones (missing, permission, link loop, full disk, ...).
std::string razonDelSistema(std::error_code ec);

}  // namespace autoclave
