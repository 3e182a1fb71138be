/*
 * Builds the 20-line results report: lineasInforme joins each label, the value as textoDefecto
 * writes it and its unit, and informeArchivo turns those same lines into the file's bytes. The
 * rows for the final water level and the final internal temperature show kSinDatos when
 * sinDatosEnfriamiento reports no cooling data, so the report never prints the 0 that the state
 * keeps for them.
 */
#include "model/simulacion/informe.h"

#include "data/cp1252.h"
#include "data/numeros.h"
#include "model/simulacion/avisos.h"

namespace autoclave {

std::vector<std::string> lineasInforme(const EstadoSim& e) {
    auto linea = [](const char* etiqueta, const std::string& valor, const char* unidad) {
        return std::string(etiqueta) + valor + unidad;
    };
    // Checked once, so the two cooling rows always agree on whether they show a number.
    const bool sinDatos = sinDatosEnfriamiento(e);
    return {
        "Resultado de la Simulacion",
        "",
        linea("Temperatura seleccionada en el Registrador ", textoDefecto(e.temp), " ºF"),
        linea("Presion Ambiente ", textoDefecto(e.pamb), " mmHg"),
        linea("Temperatura Ambiente ", textoDefecto(e.tempamb), " ºF"),
        "",
        "Etapa de Venteo",
        linea("Tiempo de Venteo: ", textoDefecto(e.tventeo), " Seg"),
        "",
        "Etapa de Coccion",
        linea("Tiempo de Estabilizacion: ", textoDefecto(e.testabiliza), " Seg"),
        linea("Calor Perdido al Ambiente: ", textoDefecto(e.calorAmbiente), " Btu/s"),
        linea("Calor Aprovechable: ", textoDefecto(e.caloraprove), " Btu/s"),
        linea("Flujo de Condensado: ", textoDefecto(e.flujo2), " Lb/s"),
        linea("Temperatura de Condensado: ", textoDefecto(e.temconden), " ºF"),
        "",
        "Etapa de Enfriamiento",
        linea("Tiempo de Enfriamiento: ", textoDefecto(e.tenfria), " Seg"),
        // Outside the cooling fits' band there is no level or final temperature to report.
        sinDatos ? "Nivel de Agua final: " + kSinDatos : linea("Nivel de Agua final: ", textoDefecto(e.nivel), " cm"),
        sinDatos ? "Temperatura interna final: " + kSinDatos
                 : linea("Temperatura interna final: ", textoDefecto(e.tempenfria), " ºF"),
    };
}

std::string informeArchivo(const EstadoSim& e) {
    std::string bytes;
    // Each line is converted on its own and followed by CR LF, so an empty line becomes a bare CR
    // LF and the file ends with a line break.
    for (const std::string& l : lineasInforme(e)) bytes += utf8ACp1252(l) + "\r\n";
    return bytes;
}

}  // namespace autoclave
