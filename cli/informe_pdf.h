#pragma once
// The printable report of autoclave-cli's run as a PDF file.
#include <optional>
#include <string>

#include "model/operador/operador.h"
#include "model/ciclo/ciclo.h"
#include "model/producto/producto.h"
#include "model/simulacion/estadosim.h"
#include "model/simulacion/simular.h"

namespace autoclave::cli {

// The bytes of the PDF report of the run `est`, started with `entrada`,
// whose boxes `op` holds, with the cycle of `opciones` on the run's steam
// table `vapor`. Draws on Qt's offscreen platform, so it needs no display.
// Raises ErrorEjecucion when it cannot. With `producto`, the report gains
// the product's page.
struct ProductoPedido {
    Producto producto;
    float f0Objetivo;
};
std::string informePdf(const EstadoSim& est, const EntradaSim& entrada, Operador& op, const OpcionesCiclo& opciones,
                       const Tabla& vapor,
                       const std::optional<ProductoPedido>& producto = std::nullopt);

}  // namespace autoclave::cli
