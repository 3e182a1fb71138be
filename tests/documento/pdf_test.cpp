/*
 * Tests the PDF report. The fixture runs the worked example, switches two result boxes to other
 * units, builds the report document and sets the output path inside the data folder. Each test
 * writes the file with escribePdf, which returns an empty string on success and a reason
 * otherwise, and inspects it through the prueba_pdf helpers. The checks cover the text, page count
 * and paper size per locale, embedded fonts, the absence of raster images, failed writes that
 * leave nothing behind, and replacing an older file.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "documento/pdf.h"
#include "model/simulacion/carga.h"
#include "model/documento/documento.h"
#include "model/simulacion/unidades.h"
#include "poppler.h"
#include "tests/core/carpeta_datos.h"
#include "tests/core/ciclo_a_mano.h"
#include "tests/core/operador_falso.h"

namespace autoclave {
namespace {

namespace fs = std::filesystem;

// The worked example with the internal temperature shown in °C and the level in ft.
class Pdf : public prueba::CarpetaDatos {
public:
    Documento doc;
    fs::path ruta;
    void SetUp() override {
        CarpetaDatos::SetUp();
        EstadoSim est;
        est.ros = 1;
        fijaTiempoVenteo(est);
        prueba::OperadorFalso op = prueba::OperadorFalso::ventanaInicial();
        // Inputs are read from the window before the run, which changes the boxes.
        const EntradaSim entrada = leeEntradas(op);
        ASSERT_TRUE(simular(est, op));
        VistasCajas vistas = vistasDe(op);
        // Each view pairs an entry index with its converted text. Dereferencing assumes the
        // conversion exists for these entries.
        vistas[Resultado::TemperaturaInterna] = {0, *conversion(est, Resultado::TemperaturaInterna, 0)};
        vistas[Resultado::NivelFinal] = {2, *conversion(est, Resultado::NivelFinal, 2)};
        // The fixed date string is what the text test searches for.
        doc = documentoInforme(est, entrada, vistas, prueba::cicloAMano(), "13/12/2026 09:30:00");
        ruta = carpeta_ / "Resultados.pdf";
    }
    void TearDown() override {
        // Undoes the US locale set by the paper-size test, so later tests start from the C locale
        // again.
        QLocale::setDefault(QLocale::c());
        CarpetaDatos::TearDown();
    }
    std::vector<std::string> archivos() {
        std::vector<std::string> v;
        // A sorted list of every path under the folder, so two listings can be compared before and
        // after a write.
        for (auto& e : fs::recursive_directory_iterator(carpeta_)) v.push_back(e.path().string());
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(Pdf, TextoConEntradasResultadosEtapasYF0) {
    ASSERT_EQ(escribePdf(doc, QString::fromStdString(ruta.string())), QString());
    const std::string texto = prueba_pdf::texto(ruta.string());
    std::vector<std::string> esperados = {doc.titulo, "13/12/2026 09:30:00", "Página 1 de 2", "Página 2 de 2",
                                          "Abiertos", "Correlacion-Ecuaciones", "cota superior"};
    for (const FilaDocumento& f : doc.entradas) {
        esperados.push_back(f.etiqueta);
        // A row without a unit appears as its value alone.
        esperados.push_back(f.unidad.empty() ? f.valor : f.valor + " " + f.unidad);
    }
    for (const SeccionDocumento& s : doc.etapas) {
        esperados.push_back(s.titulo);
        for (const FilaDocumento& f : s.filas) {
            esperados.push_back(f.etiqueta);
            esperados.push_back(f.valor + " " + f.unidad);
            // A second value appears only where a unit other than the base one was chosen.
            if (!f.valorElegido.empty()) esperados.push_back(f.valorElegido + " " + f.unidadElegida);
        }
    }
    for (const FilaF0& f : doc.f0) {
        esperados.push_back(f.etapa);
        esperados.push_back(f.f0);
    }
    for (const FilaDocumento& f : doc.parametrosCiclo) esperados.push_back(f.etiqueta + ": " + f.valor + " " + f.unidad);
    for (const std::string& e : esperados) EXPECT_NE(texto.find(e), std::string::npos) << "falta \"" << e << "\"";
    // The two units chosen besides the base ones, with the digits their boxes show.
    EXPECT_NE(texto.find("234.71 °F"), std::string::npos);
    EXPECT_NE(texto.find("0.004920 lb/s"), std::string::npos);
    EXPECT_NE(texto.find(" °C"), std::string::npos);
    EXPECT_NE(texto.find(" ft"), std::string::npos);
}

TEST_F(Pdf, DosPaginasEnElPapelLocalLetrasIncrustadasGraficaVectorial) {
    ASSERT_EQ(escribePdf(doc, QString::fromStdString(ruta.string())), QString());
    EXPECT_EQ(prueba_pdf::paginas(ruta.string()), 2);
    EXPECT_NE(prueba_pdf::info(ruta.string()).find("(A4)"), std::string::npos) << prueba_pdf::info(ruta.string());

    std::istringstream fuentes(prueba_pdf::fuentes(ruta.string()));
    std::string linea;
    int vistas = 0;
    for (int n = 0; std::getline(fuentes, linea); ++n) {
        // The fonts listing starts with two header lines.
        if (n < 2 || linea.empty()) continue;  // header
        std::istringstream campos(linea);
        std::vector<std::string> c{std::istream_iterator<std::string>(campos), {}};
        ASSERT_GE(c.size(), 6u) << linea;
        // The embedded flag is the fifth column from the end. It is counted from the end because a
        // font's name or type can contain spaces and shift the columns counted from the front.
        EXPECT_EQ(c[c.size() - 5], "yes") << "fuente sin incrustar: " << linea;
        ++vistas;
    }
    EXPECT_GE(vistas, 1);
    // No raster image: pdfimages lists only its two header lines.
    const std::string imagenes = prueba_pdf::imagenes(ruta.string());
    EXPECT_EQ(std::count(imagenes.begin(), imagenes.end(), '\n'), 2) << imagenes;

    // With the locale set to United States English the paper becomes letter, 612 × 792 points,
    // instead of A4.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_EQ(escribePdf(doc, QString::fromStdString(ruta.string())), QString());
    EXPECT_NE(prueba_pdf::info(ruta.string()).find("612 x 792 pts (letter)"), std::string::npos)
        << prueba_pdf::info(ruta.string());
}

TEST_F(Pdf, EscrituraFallidaDicePorQueYNoDejaNada) {
    escribeArchivo("un_archivo", "x");
    fs::create_directories(carpeta_ / "una_carpeta");
    const std::vector<std::string> antes = archivos();
    // The three destinations are a missing folder, a path under a regular file, and an existing
    // folder. Each must return a reason and leave the folder listing unchanged.
    for (const fs::path& destino :
         {carpeta_ / "no_existe" / "Resultados.pdf", carpeta_ / "un_archivo" / "Resultados.pdf", carpeta_ / "una_carpeta"}) {
        const QString razon = escribePdf(doc, QString::fromStdString(destino.string()));
        EXPECT_FALSE(razon.isEmpty()) << destino;
        EXPECT_EQ(archivos(), antes) << destino;
    }
}

TEST_F(Pdf, UnArchivoAnteriorSeReemplazaEntero) {
    // An older 100000-byte file. A valid header and two readable pages afterwards show it was
    // replaced, not written over in place.
    escribeArchivo("Resultados.pdf", std::string(100000, 'x'));
    ASSERT_EQ(escribePdf(doc, QString::fromStdString(ruta.string())), QString());
    std::ifstream f(ruta, std::ios::binary);
    std::string inicio(5, '\0');
    f.read(inicio.data(), 5);
    EXPECT_EQ(inicio, "%PDF-");
    EXPECT_EQ(prueba_pdf::paginas(ruta.string()), 2);
}

}  // namespace
}  // namespace autoclave
