#pragma once
// The boxes and unit lists of the main window that the core reads or writes,
// named by what they hold. A box is an input, a result or one of the hidden
// boxes where a run keeps intermediate values; a list is an input's or a
// result's unit list. Only the window and the command line's JSON need their
// control names ("Text7", "Combo7"), kept in the catalogue's rows; the core
// never addresses a box or list by its name.
#include <compare>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/catalogo/resultados.h"

namespace autoclave {

// The hidden boxes, in the order a run writes them: each steam-table lookup
// of the condensate balance next to the value it was looked up at.
enum class Intermedio {
    HfCondensado,          // hf at the condensate temperature
    TemperaturaCondensado, // that temperature, °F
    HgAmbiente,            // hg at the corrected barometric pressure
    PresionCorregida,      // that pressure, psia
    HfInterna,             // hf at the internal pressure
    PresionInterna,        // that pressure, psia
    HfgInterna,            // hfg at the internal temperature
    TemperaturaInterna,    // that temperature rounded to 2 decimals, °F
};
inline constexpr std::size_t kNumIntermedios = 8;

class Caja {
public:
    constexpr Caja(Entrada e) : n_(static_cast<unsigned char>(e)) {}
    constexpr Caja(Resultado r) : n_(static_cast<unsigned char>(kNumEntradas + static_cast<std::size_t>(r))) {}
    constexpr Caja(Intermedio i)
        : n_(static_cast<unsigned char>(kNumEntradas + kNumResultados + static_cast<std::size_t>(i))) {}
    // 0 .. kNumCajas - 1: inputs, then results, then the hidden boxes.
    constexpr std::size_t indice() const { return n_; }
    friend constexpr auto operator<=>(Caja, Caja) = default;

private:
    unsigned char n_;
};
inline constexpr std::size_t kNumCajas = kNumEntradas + kNumResultados + kNumIntermedios;

class Lista {
public:
    constexpr Lista(Entrada e) : n_(static_cast<unsigned char>(e)) {}
    constexpr Lista(Resultado r) : n_(static_cast<unsigned char>(kNumEntradas + static_cast<std::size_t>(r))) {}
    // 0 .. kNumListas - 1: inputs, then results.
    constexpr std::size_t indice() const { return n_; }
    // The result shown with this list; none for an input's list.
    constexpr std::optional<Resultado> resultado() const {
        if (n_ < kNumEntradas) return std::nullopt;
        return static_cast<Resultado>(n_ - kNumEntradas);
    }
    friend constexpr auto operator<=>(Lista, Lista) = default;

private:
    unsigned char n_;
};
inline constexpr std::size_t kNumListas = kNumEntradas + kNumResultados;

// The control's name in the main window ("Text7", "Combo7").
const char* nombre(Caja c);
const char* nombre(Lista l);
// The box or list with that control name; none for a name the core does not use.
std::optional<Caja> cajaLlamada(std::string_view nombre);
std::optional<Lista> listaLlamada(std::string_view nombre);

// The input's box and name, as an error message names it: "Text1 (temperatura del registrador)".
std::string queEs(Entrada e);

// Every box or list in index order.
Caja caja(std::size_t indice);
Lista lista(std::size_t indice);

// The entries of a list, in index order ("C", "K", "F", ...).
const std::vector<std::string>& entradasLista(Lista l);

}  // namespace autoclave
