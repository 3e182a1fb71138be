// The physical checks of each data table, through the code that reads it:
// one damaged cell or row anywhere in a shipped table is refused with the
// file, the line and the fault.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/comun/mensaje_error.h"
#include "carpeta_datos.h"
#include "model/simulacion/correcion.h"
#include "data/error.h"
#include "data/propiedad.h"
#include "model/simulacion/coefconvectivo.h"
#include "operador_falso.h"

namespace autoclave {
namespace {

class Validacion : public prueba::CarpetaDatos {
public:
    // Binary mode keeps a CR at the end of a line, and lines split only on '\n', so a rewritten
    // file keeps the original bytes of each line.
    std::vector<std::string> lineas(const std::string& archivo) {
        std::ifstream f(carpeta_ / archivo, std::ios::binary);
        std::vector<std::string> r;
        for (std::string l; std::getline(f, l);) r.push_back(l);
        return r;
    }
    void guarda(const std::string& archivo, const std::vector<std::string>& ls) {
        std::string s;
        // Every line gets '\n', including the last.
        for (const auto& l : ls) s += l + "\n";
        escribeArchivo(archivo, s);
    }
    // Field `columna` (from 0) of line `linea` (from 1) replaced by `texto`.
    void cambiaCampo(const std::string& archivo, int linea, int columna, const std::string& texto) {
        auto ls = lineas(archivo);
        std::vector<std::string> campos;
        // The line is counted from 1 to match the "línea N" in the messages. .at throws on a line
        // or column outside the file, so a mistyped case fails.
        std::stringstream ss(ls.at(static_cast<size_t>(linea - 1)));
        for (std::string c; std::getline(ss, c, ',');) campos.push_back(c);
        campos.at(static_cast<size_t>(columna)) = texto;
        std::string l;
        for (size_t i = 0; i < campos.size(); ++i) l += (i ? "," : "") + campos[i];
        ls[static_cast<size_t>(linea - 1)] = l;
        guarda(archivo, ls);
    }
    void cambiaLineas(const std::string& archivo, int a, int b) {
        auto ls = lineas(archivo);
        // Swapping two neighbouring rows breaks their ascending order, and the reader names the
        // second one: swapping 40 and 41 reports "línea 41".
        std::swap(ls.at(static_cast<size_t>(a - 1)), ls.at(static_cast<size_t>(b - 1)));
        guarda(archivo, ls);
    }
};

// Forces the named table to be read by making one lookup that depends on it. Returns the text of
// whatever is thrown, or "(sin error)" when nothing is.
std::string usa(const std::string& archivo) {
    return prueba::mensajeDe([&] {
        if (archivo == "propiedades.txt") {
            propiedad(218, 0, 1);
        } else if (archivo == "Propiedades del aire.txt") {
            coefconvectivo(180, 84);
        } else {
            // Any other name, meaning temperatura.txt or latitud.txt, goes through the barometric
            // correction with a reading of 700, one of the four readings the latitud.txt header
            // must list.
            prueba::OperadorFalso op;
            float p = 700, t = 29;
            correcion(op, p, t);
        }
    });
}

// Each case damages one cell or swaps two rows, then expects the message to give both the fault
// with its line and the file's path.
TEST_F(Validacion, TablasDanadasSeRechazan) {
    struct Caso {
        const char* archivo;
        std::function<void(Validacion&)> dana;
        const char* mensaje;  // with the line
    } casos[] = {
        // Steam table: 7 columns, °F, psia, vf, vg, hf, hfg, hg.
        {"propiedades.txt", [](Validacion& v) { v.cambiaCampo("propiedades.txt", 10, 4, "-1e30"); },
         "línea 10: hf = -1E+30 Btu/lb está fuera del intervalo [-1, 910]"},
        {"propiedades.txt", [](Validacion& v) { v.cambiaLineas("propiedades.txt", 40, 41); },
         "línea 41: la temperatura"},
        {"propiedades.txt", [](Validacion& v) { v.cambiaCampo("propiedades.txt", 1, 1, "-0.0887"); },
         "línea 1: la presión = -0.0887 psia está fuera del intervalo (0, 3200.2]"},
        {"propiedades.txt", [](Validacion& v) { v.cambiaCampo("propiedades.txt", 30, 1, "1"); },
         "línea 30: la presión 1 no es mayor"},
        {"propiedades.txt", [](Validacion& v) { v.cambiaCampo("propiedades.txt", 50, 6, "1150"); },
         "línea 50: hg = 1150 Btu/lb no es hf + hfg"},
        {"propiedades.txt", [](Validacion& v) { v.cambiaCampo("propiedades.txt", 5, 3, "0.001"); },
         "línea 5: vg = 0.001 ft³/lb es menor que vf"},
        {"propiedades.txt", [](Validacion& v) { v.cambiaCampo("propiedades.txt", 90, 0, "800"); },
         "línea 90: la temperatura = 800 °F"},
        {"propiedades.txt", [](Validacion& v) { v.cambiaCampo("propiedades.txt", 20, 2, "0"); },
         "línea 20: vf = 0"},
        // Air: every column ties to the others.
        {"Propiedades del aire.txt", [](Validacion& v) { v.cambiaCampo("Propiedades del aire.txt", 7, 7, "7.1"); },
         "línea 7: Pr = 7.1 no concuerda con ν/α"},
        {"Propiedades del aire.txt", [](Validacion& v) { v.cambiaCampo("Propiedades del aire.txt", 3, 1, "-0.08"); },
         "línea 3: la densidad = -0.08 lb/ft³"},
        {"Propiedades del aire.txt", [](Validacion& v) { v.cambiaCampo("Propiedades del aire.txt", 15, 9, "1e30"); },
         "línea 15: g·β/ν² = 1E+30 no concuerda"},
        {"Propiedades del aire.txt", [](Validacion& v) { v.cambiaCampo("Propiedades del aire.txt", 4, 3, "1.2e-4"); },
         "línea 4: μ = 0.00012 no concuerda con ρ·ν"},
        {"Propiedades del aire.txt", [](Validacion& v) { v.cambiaCampo("Propiedades del aire.txt", 2, 8, "0.01"); },
         "línea 2: β = 0.01 no concuerda con 1/T"},
        {"Propiedades del aire.txt", [](Validacion& v) { v.cambiaLineas("Propiedades del aire.txt", 8, 9); },
         "línea 9: la temperatura"},
        // Barometer corrections: a few mmHg.
        {"temperatura.txt", [](Validacion& v) { v.cambiaCampo("temperatura.txt", 6, 2, "-28.5"); },
         "línea 6: la corrección = -28.5 mmHg está fuera del intervalo [-10, 10]"},
        {"temperatura.txt", [](Validacion& v) { v.cambiaLineas("temperatura.txt", 14, 15); },
         "línea 15: la temperatura 33 no es mayor"},
        {"temperatura.txt", [](Validacion& v) { v.cambiaCampo("temperatura.txt", 1, 0, "-60"); },
         "línea 1: la temperatura = -60 °C"},
        {"latitud.txt", [](Validacion& v) { v.cambiaLineas("latitud.txt", 1, 2); },
         "línea 1: la cabecera debe dar las lecturas 680, 700, 720 y 740 mmHg"},
        {"latitud.txt", [](Validacion& v) { v.cambiaCampo("latitud.txt", 1, 3, "702"); }, "columna 4 hay 702"},
        {"latitud.txt", [](Validacion& v) { v.cambiaCampo("latitud.txt", 1, 0, "95"); },
         "línea 1: la latitud de la cabecera = 95 grados"},
        {"latitud.txt", [](Validacion& v) { v.cambiaCampo("latitud.txt", 2, 1, "17.678"); },
         "línea 2: la corrección = 17.678 mmHg"},
        {"latitud.txt", [](Validacion& v) { v.cambiaCampo("latitud.txt", 2, 4, "97.8"); },
         "línea 2: la gravedad local = 97.8 m/s²"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        // The table must pass before it is damaged, so the error can only come from this case's
        // damage.
        ASSERT_EQ(usa(c.archivo), "(sin error)") << "the shipped table must pass";
        c.dana(*this);
        const std::string m = usa(c.archivo);
        EXPECT_NE(m.find(c.mensaje), std::string::npos) << m;
        // The path is quoted in full, as the folder, a '/' and the file name.
        EXPECT_NE(m.find(std::string("\"") + carpeta_.string() + "/" + c.archivo + "\""), std::string::npos) << m;
        // The fixture restores the shipped tables only around a whole test, so each case resets
        // them by hand before the next one.
        TearDown();
        SetUp();
    }
}

TEST_F(Validacion, FormasSanasDeLasTablasEnviadas) {
    // The shipped tables with CR LF, without the final line end and with
    // blanks around the numbers still pass and give the same values.
    const float antes[] = {propiedad(218, 0, 1), coefconvectivo(180, 84)};
    for (const char* archivo : {"propiedades.txt", "Propiedades del aire.txt", "temperatura.txt", "latitud.txt"}) {
        auto ls = lineas(archivo);
        std::string s;
        for (size_t i = 0; i < ls.size(); ++i) {
            std::string l = ls[i];
            // Each comma becomes " ,\t", so "1,2" turns into "1 ,\t2". Adding 3 to k moves past
            // the inserted tab; without it, find would keep hitting the same comma.
            for (size_t k = 0; (k = l.find(',', k)) != std::string::npos; k += 3) l.replace(k, 1, " ,\t");
            // Each line gets a leading blank, and lines are joined with CR LF with no line end
            // after the last.
            s += " " + l + (i + 1 < ls.size() ? "\r\n" : "");
        }
        escribeArchivo(archivo, s);
        // usa chooses which reader to run from the file's name.
        EXPECT_EQ(usa(archivo), "(sin error)") << archivo;
    }
    // Exact equality: the blanks and line ends must not change any parsed number.
    EXPECT_EQ(propiedad(218, 0, 1), antes[0]);
    EXPECT_EQ(coefconvectivo(180, 84), antes[1]);
}

}  // namespace
}  // namespace autoclave
