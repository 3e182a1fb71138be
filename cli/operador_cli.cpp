#include "cli/operador_cli.h"

namespace autoclave::cli {

OperadorCli::OperadorCli(const Argumentos& a)
    : cajas_{{"Text1", a.temperatura}, {"Text3", a.ambiente}, {"Text4", a.presion}},
      listas_{{"Combo5", a.unidadTemperatura}, {"Combo3", a.unidadAmbiente}, {"Combo4", a.unidadPresion}},
      abiertos_(a.aspersoresAbiertos) {}

std::string OperadorCli::texto(const std::string& caja) {
    auto it = cajas_.find(caja);
    return it == cajas_.end() ? std::string() : it->second;
}

int OperadorCli::indice(const std::string& lista) {
    auto it = listas_.find(lista);
    return it == listas_.end() ? -1 : it->second;
}

void OperadorCli::escribe(const std::string& caja, const std::string& texto) {
    cajas_[caja] = texto;
    if (escritas_.find(caja) == escritas_.end()) orden_.push_back(caja);
    escritas_[caja] = texto;
}

void OperadorCli::selecciona(const std::string& lista, int indice) { listas_[lista] = indice; }

void OperadorCli::mensaje(const std::string& texto, const std::string&, bool) { ultimoMensaje_ = texto; }

std::optional<std::string> OperadorCli::pregunta(const std::string& prompt, const std::string&) {
    throw FueraDeRango(ultimoMensaje_, prompt);
}

bool OperadorCli::aspersoresAbiertos() { return abiertos_; }

std::vector<std::pair<std::string, std::string>> OperadorCli::escritas() const {
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto& caja : orden_) r.emplace_back(caja, escritas_.at(caja));
    return r;
}

}  // namespace autoclave::cli
