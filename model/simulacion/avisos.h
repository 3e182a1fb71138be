#pragma once
// What a completed run cannot stand behind: the cooling results outside the
// band of the cooling fits, and a recorder temperature that steam at the
// barometric pressure cannot reach.
#include <optional>
#include <string>

#include "data/tablas.h"
#include "model/simulacion/estadosim.h"

namespace autoclave {

// True after a run whose recorder temperature lies outside the cooling fits'
// band: the final water level and internal temperature have no data (the
// state still holds 0 for them) and their boxes stay empty. Before the first
// run there is nothing to judge.
bool sinDatosEnfriamiento(const EstadoSim& est);

// What is said where the cooling results are missing.
const std::string& notaEnfriamiento();
// What the report and the document write instead of a missing value.
inline const std::string kSinDatos = "sin datos";

// Boiling point of water (°F) at the run's corrected barometric pressure,
// from the steam table; std::nullopt when the table does not reach it.
std::optional<float> ebullicionBarometrica(const EstadoSim& est);
// The same on the steam table `vapor` already read (the run's own).
std::optional<float> ebullicionBarometrica(const EstadoSim& est, const Tabla& vapor);

// The warning for a completed run whose recorder temperature lies below the
// boiling point at the corrected barometric pressure; std::nullopt when it
// does not. Reads the steam table.
std::optional<std::string> avisoEbullicion(const EstadoSim& est);
// The same on the steam table `vapor` already read (the run's own).
std::optional<std::string> avisoEbullicion(const EstadoSim& est, const Tabla& vapor);
// The same warning for a recorder temperature and boiling point, both °F.
std::string textoAvisoEbullicion(float temp, float ebullicion);

}  // namespace autoclave
