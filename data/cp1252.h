#pragma once
// Windows-1252, the single-byte code page of the help files and the report.
#include <string>

namespace autoclave {

std::string cp1252AUtf8(const std::string& bytes);
// Characters with no Windows-1252 byte, and each invalid UTF-8 sequence
// (the byte that breaks it starts what follows), become "?".
std::string utf8ACp1252(const std::string& texto);

}  // namespace autoclave
