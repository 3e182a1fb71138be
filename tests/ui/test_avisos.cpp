// What the main window says when a run cannot stand behind a figure: empty
// cooling boxes with a note outside the cooling fits' band, and a warning
// below the boiling point.
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "apoyo.h"

namespace {
QString q(const char* s) { return QString::fromUtf8(s); }
}  // namespace

using Avisos = PruebaUi;

TEST_F(Avisos, CajasDeEnfriamientoVaciasConNotaFueraDeLaBanda) {
    abre();
    auto* nota = form_->findChild<QLabel*>(q("notaEnfriamiento"));
    ASSERT_TRUE(nota);
    const struct {
        const char* temperatura;
        bool conDatos;
    } casos[] = {{"258.1", false}, {"258", true}, {"150", false}, {"218", true}, {"217.9", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.temperatura);
        hijo<QRadioButton>(q("Option1_0"))->click();
        caja(q("Text1"))->setText(q(c.temperatura));
        clic(q("Command2"));
        ASSERT_TRUE(guion_.mensajes.empty());
        EXPECT_FALSE(caja(q("Text13"))->text().isEmpty()) << "the cooling time is still computed";
        EXPECT_FALSE(nota->isVisible()) << "the note goes with the cooling frame";
        hijo<QRadioButton>(q("Option1_2"))->click();
        EXPECT_EQ(nota->isVisible(), !c.conDatos);
        // A unit change on an empty box leaves it empty; on a full one it converts.
        for (const char* combo : {"Combo14", "Combo16"}) {
            for (int i : {1, 2, 0}) {
                elige(q(combo), i);
                const QString texto = caja(q(combo == std::string("Combo14") ? "Text14" : "Text16"))->text();
                EXPECT_EQ(texto.isEmpty(), !c.conDatos) << combo << " " << i << " " << texto.toStdString();
            }
        }
    }
    EXPECT_TRUE(nota->text().contains(q("218 a 258\u00a0°F")));
    EXPECT_TRUE(nota->text().contains(q("extrapolación")));
    revisaRecortes(form_.get(), "con la nota del enfriamiento");
}

TEST_F(Avisos, BajoLaEbullicionLaVentanaLoDice) {
    abre();
    auto* aviso = form_->findChild<QLabel*>(q("avisoEbullicion"));
    ASSERT_TRUE(aviso);
    EXPECT_FALSE(aviso->isVisible());
    caja(q("Text1"))->setText(q("150"));
    clic(q("Command2"));
    ASSERT_TRUE(aviso->isVisible());
    EXPECT_TRUE(aviso->text().contains(q("ebullición"))) << aviso->text().toStdString();
    EXPECT_TRUE(aviso->text().contains(q("°F"))) << aviso->text().toStdString();
    EXPECT_TRUE(aviso->toolTip().contains(q("150.00 °F"))) << aviso->toolTip().toStdString();
    // The figures the run writes are still those it always wrote.
    EXPECT_EQ(caja(q("Text6"))->text(), q("6.77"));
    for (int etapa : {0, 1, 2}) {
        hijo<QRadioButton>(QStringLiteral("Option1_%1").arg(etapa))->click();
        EXPECT_TRUE(aviso->isVisible()) << etapa;
        revisaRecortes(form_.get(), "con el aviso de ebullición");
    }
    caja(q("Text1"))->setText(q("218"));
    clic(q("Command2"));
    EXPECT_FALSE(aviso->isVisible());
}
