/*
 * Serves the simulation as an operator built from the command line's arguments. The three input
 * boxes and unit lists start from the arguments. Boxes the simulation writes are kept in order of
 * first write, for output. Any question the simulation asks becomes a FueraDeRango exception
 * carrying the last message, so a run that would wait for an answer stops instead.
 */
#include "cli/operador_cli.h"

namespace autoclave::cli {

OperadorCli::OperadorCli(const Argumentos& a)
    : cajas_{{Entrada::TemperaturaRegistrador, a.temperatura},
             {Entrada::TemperaturaAmbiente, a.ambiente},
             {Entrada::PresionAmbiente, a.presion}},
      listas_{{Entrada::TemperaturaRegistrador, a.unidadTemperatura},
              {Entrada::TemperaturaAmbiente, a.unidadAmbiente},
              {Entrada::PresionAmbiente, a.unidadPresion}},
      abiertos_(a.aspersoresAbiertos) {}

// A box that was never set reads as an empty text.
std::string OperadorCli::texto(Caja caja) {
    auto it = cajas_.find(caja);
    return it == cajas_.end() ? std::string() : it->second;
}

// A list that was never set gives -1.
int OperadorCli::indice(Lista lista) {
    auto it = listas_.find(lista);
    return it == listas_.end() ? -1 : it->second;
}

// A box written twice keeps its first place in orden_ but takes the latest text.
void OperadorCli::escribe(Caja caja, const std::string& texto) {
    cajas_[caja] = texto;
    if (escritas_.find(caja) == escritas_.end()) orden_.push_back(caja);
    escritas_[caja] = texto;
}

void OperadorCli::selecciona(Lista lista, int indice) { listas_[lista] = indice; }

// Only the text is kept; pregunta uses it to explain the failure.
void OperadorCli::mensaje(const std::string& texto, const std::string&, bool) { ultimoMensaje_ = texto; }

std::optional<std::string> OperadorCli::pregunta(const std::string& prompt, const std::string&) {
    throw FueraDeRango(ultimoMensaje_, prompt);
}

bool OperadorCli::aspersoresAbiertos() { return abiertos_; }

// Gives pairs of a box's name and the last text written to it, in order of first write.
std::vector<std::pair<std::string, std::string>> OperadorCli::escritas() const {
    std::vector<std::pair<std::string, std::string>> r;
    for (Caja caja : orden_) r.emplace_back(nombre(caja), escritas_.at(caja));
    return r;
}

}  // namespace autoclave::cli
