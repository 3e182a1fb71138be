#pragma once
// The command line as the operator: boxes and lists hold the arguments, the
// texts the run writes are kept, and a dialog that would ask again for a
// value ends the program.
#include <map>
#include <string>
#include <vector>

#include "cli/argumentos.h"
#include "data/error.h"
#include "model/operador/operador.h"

namespace autoclave::cli {

// A value out of range, refused because the command line cannot ask again:
// the message (what()) and the prompt that names the valid range.
class FueraDeRango : public ErrorEjecucion {
public:
    FueraDeRango(const std::string& mensaje, std::string prompt)
        : ErrorEjecucion(mensaje), mensaje(mensaje), prompt(std::move(prompt)) {}
    std::string mensaje;
    std::string prompt;
};

class OperadorCli : public Operador {
public:
    explicit OperadorCli(const Argumentos& a);

    std::string texto(Caja caja) override;
    int indice(Lista lista) override;
    void escribe(Caja caja, const std::string& texto) override;
    void selecciona(Lista lista, int indice) override;
    void mensaje(const std::string& texto, const std::string& titulo, bool critico) override;
    std::optional<std::string> pregunta(const std::string& prompt, const std::string& titulo) override;
    bool aspersoresAbiertos() override;

    // Boxes the run wrote, by the window's names, in the order of their first write.
    std::vector<std::pair<std::string, std::string>> escritas() const;

private:
    std::map<Caja, std::string> cajas_;
    std::map<Lista, int> listas_;
    std::vector<Caja> orden_;
    std::map<Caja, std::string> escritas_;
    std::string ultimoMensaje_;
    bool abiertos_;
};

}  // namespace autoclave::cli
