#pragma once
// Worksheets as the bytes of an Excel workbook (.xlsx), written with
// libxlsxwriter: numbers as numbers, texts as texts, empty cells left empty,
// the header row in bold, wrapped and frozen.
#include <string>
#include <vector>

#include "model/hoja/hoja.h"

namespace autoclave {

// Raises ErrorEjecucion naming the sheet or the reason when the workbook
// cannot be made (more rows than a sheet holds, no room for the temporary
// file).
std::string libroXlsx(const std::vector<Hoja>& hojas);

}  // namespace autoclave
