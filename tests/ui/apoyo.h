#pragma once
// Test support: a scripted operator for the dialogs, a watchdog that fails a
// test instead of hanging on a modal dialog nobody expected, and a fixture
// that runs each test in a fresh copy of the data folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <ostream>

#include "ui/principal/form1.h"
#include "ui/comun/interaccion.h"
#include "ui/principal/interaccionqt.h"

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Answers the dialogs from a script and records what they were asked.
class Guion : public Interaccion {
public:
    struct Mensaje {
        QString texto, titulo;
        bool critico;
    };
    struct Pregunta {
        QString prompt, titulo;
    };

    void mensaje(QWidget* padre, const QString& texto, const QString& titulo, bool critico) override;
    std::optional<QString> pregunta(QWidget* padre, const QString& prompt, const QString& titulo) override;
    void inicio() override;
    void pitido() override { ++pitidos; }
    // Closes every window like the real one, but leaves the test's event loops alone.
    void salir() override;

    std::vector<Mensaje> mensajes;
    std::vector<Pregunta> preguntas;
    std::deque<std::optional<QString>> respuestas;  // std::nullopt = Cancel
    int pitidos = 0;
    int inicios = 0;
    int salidas = 0;
    // What happens while the start window would be on screen.
    std::function<void()> alIniciar;

    // Save dialogs: what each proposed, and the names to answer with (std::nullopt = Cancel).
    struct Guardado {
        QString titulo, propuesto, filtro;
    };
    std::optional<QString> archivoGuardar(QWidget* padre, const QString& titulo, const QString& propuesto,
                                          const QString& filtro, const QString& sufijo) override;
    std::vector<Guardado> guardados;
    std::deque<std::optional<QString>> archivos;
    // Open dialogs: what each asked, and the files to answer with (std::nullopt = Cancel).
    std::optional<QString> archivoAbrir(QWidget* padre, const QString& titulo, const QString& filtro) override;
    std::vector<QString> aperturas;
    std::deque<std::optional<QString>> abiertos;
    // Printing: the pages go to this PDF file instead of a printer.
    void imprime(QWidget* padre, const QPageLayout& papel, const std::function<void(QPrinter&)>& pinta) override;
    int impresiones = 0;
    QString impresoraPdf;
};

// Every visible caption, list entry and box text under `raiz` fits its control.
void revisaRecortes(QWidget* raiz, const char* momento);

// Fails the running test and closes any modal dialog not in `permitidos`.
class Vigilante : public QObject {
public:
    Vigilante();
    QSet<QString> permitidos;

private:
    QTimer reloj_;
};

class PruebaUi : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `contenido` (bytes) as a file of the data folder.
    void escribeArchivo(const QString& nombre, const QByteArray& contenido);
    // Builds Form1, runs its load sequence and shows it.
    Form1& abre();

    template <class T>
    T* hijo(const QString& nombre) {
        T* w = form_->findChild<T*>(nombre);
        if (!w) ADD_FAILURE() << "no existe " << nombre.toStdString();
        return w;
    }
    QLineEdit* caja(const QString& nombre) { return hijo<QLineEdit>(nombre); }
    QComboBox* lista(const QString& nombre) { return hijo<QComboBox>(nombre); }
    // The operator picks entry i from the list's drop-down.
    void elige(const QString& nombre, int i);
    void elige(const QString& nombre, const QString& entrada);
    void clic(const QString& nombre);
    // Top-level window by object name, when one is visible.
    QWidget* ventana(const QString& nombre);

    // Every box's text and every list's selection, to show nothing changed.
    std::map<QString, QString> foto();

    Guion guion_;
    Vigilante vigilante_;
    QTemporaryDir dir_;
    QString anterior_;
    std::unique_ptr<Form1> form_;
};
