// Runs whose data tables are damaged, unreadable or gone: each shows one
// "ERROR" message naming the file and the fault, changes no box, list or
// field, and the window goes on working.
#include <QDir>
#include <QFile>
#include <functional>
#include <sys/stat.h>

#include "apoyo.h"
#include "model/simulacion/estadosim.h"

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

using TablasDanadas = PruebaUi;

TEST_F(TablasDanadas, UnErrorPorCorridaYNadaCambia) {
    abre();
    // A completed run and a unit changed by the operator: results to keep.
    clic(q("Command2"));
    // The baseline run must raise no message; otherwise a stray message would break the exact
    // count of one that each damaged run is held to below.
    ASSERT_TRUE(guion_.mensajes.empty());
    clic(q("Option1_1"));
    elige(q("Combo9"), q("W"));
    // Both snapshots are taken after the operator's changes, so every damaged run is compared
    // against results that include a non-default unit and option.
    const auto antes = foto();
    const autoclave::EstadoSim estAntes = form_->estado();

    const QStringList tablas = {q("propiedades.txt"), q("Propiedades del aire.txt"), q("temperatura.txt"),
                                q("latitud.txt")};
    // Holds each table's bytes as read before any damage; every case damages a copy of these and
    // they are written back after each case.
    std::map<QString, QByteArray> originales;
    for (const QString& t : tablas) {
        QFile f(dir_.filePath(t));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        originales[t] = f.readAll();
    }
    // Works on the stored original rather than the current file, and replaces only the first
    // occurrence (indexOf plus a replace of qstrlen(de) bytes); the assert makes a change in the
    // shipped table fail here instead of silently testing nothing.
    auto reemplaza = [&](const char* tabla, const char* de, const char* a) {
        QByteArray b = originales[q(tabla)];
        ASSERT_TRUE(b.contains(de)) << de;
        escribeArchivo(q(tabla), b.replace(b.indexOf(de), int(qstrlen(de)), a));
    };
    // Frees the table's name so a FIFO, link or folder can be created in its place.
    auto quita = [&](const char* tabla) { ASSERT_TRUE(QDir(dir_.path()).remove(q(tabla))); };
    const QString borrada = dir_.filePath(q("borrada"));

    struct Caso {
        const char* nombre;
        std::function<void()> dana;
        const char* mensaje;
        bool barometro;  // "Corregir Presion" reads the table too
    } casos[] = {
        {"columna de más", [&] { reemplaza("propiedades.txt", "\n50,", "\n50,1,"); }, "propiedades.txt\", línea 3", false},
        {"coma decimal", [&] { reemplaza("temperatura.txt", "-2.28", "-2,28"); }, "temperatura.txt\", línea 1", true},
        {"celda absurda", [&] { reemplaza("propiedades.txt", ",180.17994,", ",-1e30,"); }, "hf = -1E+30", false},
        {"latitud al revés", [&] {
             const QList<QByteArray> l = originales[q("latitud.txt")].split('\n');
             escribeArchivo(q("latitud.txt"), l[1] + "\n" + l[0] + "\n");
         }, "latitud.txt\", línea 1: la cabecera", true},
        {"filas desordenadas", [&] {
             QList<QByteArray> l = originales[q("propiedades.txt")].split('\n');
             l.swapItemsAt(60, 61);
             escribeArchivo(q("propiedades.txt"), l.join('\n'));
         }, "propiedades.txt\", línea 62", false},
        {"signo doble", [&] { reemplaza("temperatura.txt", "-3.30", "+-3.30"); }, "\"+-3.30\"", true},
        {"-nan", [&] { reemplaza("Propiedades del aire.txt", "0.71576989", "-nan"); }, "\"-nan\"", false},
        {"-inf", [&] { reemplaza("latitud.txt", "1.7678", "-inf"); }, "\"-inf\"", true},
        {"-infinity", [&] { reemplaza("propiedades.txt", "1150.2887", "-infinity"); }, "\"-infinity\"", false},
        {"FIFO", [&] {
             quita("latitud.txt");
             // mkfifo returns 0 on success; mode 0600 lets the owner read and write the pipe.
             ASSERT_EQ(::mkfifo(QFile::encodeName(dir_.filePath(q("latitud.txt"))).constData(), 0600), 0);
         }, "latitud.txt\" no es un archivo normal: es una tubería (FIFO)", true},
        {"/dev/zero", [&] {
             quita("propiedades.txt");
             // A symbolic link to /dev/zero, a device that never reaches end of file.
             ASSERT_TRUE(QFile::link(q("/dev/zero"), dir_.filePath(q("propiedades.txt"))));
         }, "propiedades.txt\" no es un archivo normal: es un dispositivo", false},
        {"enorme", [&] { escribeArchivo(q("Propiedades del aire.txt"), QByteArray(2 * 1024 * 1024, '1')); },
         "Propiedades del aire.txt\" es demasiado grande", false},
        {"bucle", [&] {
             quita("temperatura.txt");
             // The link's relative target is its own name, so resolving it loops.
             ASSERT_TRUE(QFile::link(q("temperatura.txt"), dir_.filePath(q("temperatura.txt"))));
         }, "los enlaces simbólicos forman un bucle", true},
        {"carpeta", [&] {
             quita("temperatura.txt");
             ASSERT_TRUE(QDir(dir_.path()).mkdir(q("temperatura.txt")));
         }, "temperatura.txt\" no es un archivo normal: es una carpeta", true},
        {"carpeta de trabajo borrada", [&] {
             // Makes a folder the current directory and then deletes it, so the process keeps a
             // working directory that no longer exists.
             ASSERT_TRUE(QDir(dir_.path()).mkdir(q("borrada")));
             ASSERT_TRUE(QDir::setCurrent(borrada));
             ASSERT_TRUE(QDir(dir_.path()).rmdir(q("borrada")));
         }, "la carpeta de trabajo no está disponible", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.dana();
        for (const char* boton : {"Command2", "Command1"}) {
            // Command1 is clicked only for the tables that "Corregir Presion" reads; Command2 is
            // clicked in every case.
            if (std::string(boton) == "Command1" && !c.barometro) continue;
            // Cleared before each click, so the count of exactly one message applies to that click
            // alone.
            guion_.mensajes.clear();
            clic(q(boton));
            ASSERT_EQ(guion_.mensajes.size(), 1u) << boton;
            EXPECT_EQ(guion_.mensajes[0].titulo, q("ERROR"));
            EXPECT_TRUE(guion_.mensajes[0].critico);
            EXPECT_TRUE(guion_.mensajes[0].texto.contains(q(c.mensaje))) << guion_.mensajes[0].texto.toStdString();
            EXPECT_TRUE(guion_.preguntas.empty());
            EXPECT_EQ(foto(), antes) << boton;
            EXPECT_TRUE(form_->estado() == estAntes) << boton;
        }
        // The shipped tables back for the next case.
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        for (const QString& t : tablas) {
            // A case may leave a file, a link, a FIFO or a folder under the table's name; both
            // removals are tried, and the one that does not apply simply fails.
            QFile::remove(dir_.filePath(t));
            QDir(dir_.path()).rmdir(t);
            escribeArchivo(t, originales[t]);
        }
    }

    // The window still works: the stage display answers and a run completes.
    guion_.mensajes.clear();
    clic(q("Option1_2"));
    EXPECT_TRUE(hijo<QWidget>(q("Frame7"))->isVisible());
    clic(q("Command2"));
    EXPECT_TRUE(guion_.mensajes.empty());
    // The same stabilisation time as a run on undamaged tables, so the restored tables are read
    // correctly.
    EXPECT_EQ(caja(q("Text8"))->text(), q("311.49"));
    // ban grows by exactly one: none of the failed runs counted as a completed run.
    EXPECT_EQ(form_->estado().ban, estAntes.ban + 1);
}

}  // namespace
