#pragma once
// Output files of autoclave-cli written whole or not at all.
#include <string>

namespace autoclave::cli {

// Replaces the file at `ruta` with `bytes` so that a failed write never
// leaves a half-written file: the bytes go to a uniquely named temporary file
// in the folder of the file, which is then renamed over it. A symbolic link
// is followed and keeps pointing where it did; its target receives the
// bytes. A device, FIFO or descriptor link (/dev/stdout, /dev/fd/N) cannot be
// replaced and is written directly. Raises ErrorEjecucion naming the path
// and the reason; `que` says what was being saved ("el informe", ...).
void escribeAtomico(const std::string& ruta, const std::string& bytes, const std::string& que);

}  // namespace autoclave::cli
