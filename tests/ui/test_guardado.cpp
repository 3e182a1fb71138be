// Every file the windows save goes through the program's one writer: onto a
// FIFO with a reader, a symbolic link, a link loop and someone else's file,
// each export behaves as the command line's outputs do.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <future>

#include "apoyo.h"
#include "ui/ciclo/graficaciclo.h"
#include "ui/estudio/estudio.h"

namespace {

// Source literals are UTF-8, so names and texts with accents such as "simbólicos" compare
// correctly against widget and message strings.
QString q(const char* s) { return QString::fromUtf8(s); }

// Returns an empty array when the path cannot be opened, so a missing or unreadable destination
// fails the startsWith checks instead of crashing.
QByteArray lee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Guardado : public PruebaUi {
protected:
    // One entry per export: the bytes its output must begin with, the path it should write to, and
    // the action that makes it save there.
    struct Escritor {
        const char* nombre;
        QByteArray inicio;                                   // how its bytes start
        std::function<QString(Guardado&)> destino;           // where it writes
        // Some actions ignore the path: the report always writes Resultados.txt in the home
        // folder.
        std::function<void(Guardado&, const QString&)> guarda;
    };

    // Triggers the menu action directly, so it also returns the already open window on later
    // calls.
    GraficaCiclo* grafica() {
        form_->findChild<QAction*>(q("mnugraficaciclo"))->trigger();
        return qobject_cast<GraficaCiclo*>(ventana(q("GraficaCiclo")));
    }
    Estudio* estudio() {
        form_->findChild<QAction*>(q("mnuestudio"))->trigger();
        auto* e = qobject_cast<Estudio*>(ventana(q("estudio")));
        // A study runs only while the window has no rows, so later entries reuse the first
        // results.
        if (e && e->filas().empty()) {
            e->findChild<QLineEdit*>(q("hasta"))->setText(q("220"));
            // The spy exists before the click so a finish signal sent during the click is not
            // lost; the wait happens only if the run is still going.
            QSignalSpy fin(e, &Estudio::terminado);
            QTest::mouseClick(e->findChild<QPushButton*>(q("calcular")), Qt::LeftButton);
            if (e->calculando()) {
                EXPECT_TRUE(fin.wait(20000));
            }
        }
        return e;
    }

    // The ERROR messages shown since the last clear.
    std::vector<Guion::Mensaje> errores() {
        std::vector<Guion::Mensaje> r;
        for (const auto& m : guion_.mensajes)
            if (m.titulo == q("ERROR") && m.critico) r.push_back(m);
        return r;
    }

    std::vector<Escritor> escritores() {
        // The inner lambda copies the pointer, and string literals have static storage, so it
        // stays valid after escritores() returns.
        auto enCarpeta = [](const char* nombre) {
            return [nombre](Guardado& g) { return g.dir_.filePath(q(nombre)); };
        };
        return {
            {"informe", "Resultado de la Simulacion\r\n", [](Guardado&) { return QDir::homePath() + q("/Resultados.txt"); },
             [](Guardado& g, const QString&) { g.form_->guardarinforme(); }},
            {"PDF", "%PDF-", enCarpeta("destino.pdf"),
             [](Guardado& g, const QString& ruta) {
                 // The PDF export asks the scripted save dialog for its path, so the answer is
                 // queued first.
                 g.guion_.archivos = {ruta};
                 g.form_->exportarPdf();
             }},
            {"PNG", "\x89PNG", enCarpeta("destino.png"), [](Guardado& g, const QString& ruta) { g.grafica()->exportaPng(ruta); }},
            {"SVG", "<?xml", enCarpeta("destino.svg"), [](Guardado& g, const QString& ruta) { g.grafica()->exportaSvg(ruta); }},
            {"CSV del ciclo", "t_s,", enCarpeta("destino.csv"),
             [](Guardado& g, const QString& ruta) { g.grafica()->exportaCsv(ruta); }},
            {"CSV del estudio", "temperatura_F,", enCarpeta("estudio.csv"),
             [](Guardado& g, const QString& ruta) { g.estudio()->exporta({ruta, autoclave::DialectoCsv::Coma}); }},
        };
    }
};

TEST_F(Guardado, CadaExportacionEnCadaClaseDeDestino) {
    abre();
    clic(q("Command2"));
    for (const Escritor& w : escritores()) {
        SCOPED_TRACE(w.nombre);
        const QString ruta = w.destino(*this);
        const std::string r = ruta.toStdString();
        guion_.mensajes.clear();

        // A FIFO with a reader: written in place, read whole.
        ASSERT_EQ(::mkfifo(r.c_str(), 0600), 0);
        // The reader must run concurrently: opening a FIFO for writing blocks until a reader opens
        // it, and get() returns only after the writer closes.
        auto lector = std::async(std::launch::async, [&] { return lee(ruta); });
        w.guarda(*this, ruta);
        const QByteArray leido = lector.get();
        EXPECT_TRUE(leido.startsWith(w.inicio)) << leido.left(20).toStdString();
        struct stat st {};
        // lstat, not stat, checks the directory entry itself, so a FIFO replaced by a regular file
        // would fail here.
        ASSERT_EQ(::lstat(r.c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        ::unlink(r.c_str());

        // A symbolic link: it keeps pointing at its target, which gets the bytes.
        const QString objetivo = dir_.filePath(q("objetivo"));
        // The link is created dangling; the target file appears only through the write.
        ASSERT_TRUE(QFile::link(objetivo, ruta));
        w.guarda(*this, ruta);
        EXPECT_TRUE(QFileInfo(ruta).isSymLink());
        EXPECT_TRUE(lee(objetivo).startsWith(w.inicio));
        QFile::remove(ruta);
        QFile::remove(objetivo);

        // Someone else's file keeps its owner, group and permissions.
        { QFile(ruta).open(QIODevice::WriteOnly); }
        ASSERT_EQ(::chmod(r.c_str(), 0604), 0);
        // Changing the owner needs privilege; without it only the mode is checked.
        const bool ajeno = ::chown(r.c_str(), 65534, 65534) == 0;
        w.guarda(*this, ruta);
        ASSERT_EQ(::stat(r.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0604u);
        if (ajeno) {
            EXPECT_EQ(st.st_uid, 65534u);
        }
        EXPECT_TRUE(lee(ruta).startsWith(w.inicio));
        QFile::remove(ruta);
        // The streamed message is built only on failure, when errores() is non-empty, so indexing
        // [0] is valid.
        EXPECT_TRUE(errores().empty()) << errores()[0].texto.toStdString();

        // A link loop: one ERROR message that says so, nothing written.
        ASSERT_EQ(::symlink(r.c_str(), r.c_str()), 0);
        w.guarda(*this, ruta);
        ASSERT_EQ(errores().size(), 1u);
        EXPECT_TRUE(errores()[0].texto.contains(q("los enlaces simbólicos forman un bucle")))
            << errores()[0].texto.toStdString();
        QFile::remove(ruta);
        // Hidden files are listed too, so no leftover ".autoclave-" temporary file from the failed
        // write goes unseen.
        for (const QString& n : QDir(dir_.path()).entryList(QDir::Hidden | QDir::Files))
            EXPECT_FALSE(n.startsWith(q(".autoclave-"))) << n.toStdString();
    }
}

}  // namespace
