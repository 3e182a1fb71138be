#pragma once
// What the windows ask of the desktop beyond their own controls: modal
// message and input boxes, the start window, the system beep and ending the
// program. The real implementation (ui/principal/interaccionqt.h) uses Qt's
// dialogs; tests answer from a script instead.
#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

class Interaccion {
public:
    virtual ~Interaccion() = default;

    // Message box with one OK button; a critical icon or none.
    virtual void mensaje(QWidget* padre, const QString& texto, const QString& titulo, bool critico) = 0;
    // Input box with an empty default answer; std::nullopt when cancelled.
    virtual std::optional<QString> pregunta(QWidget* padre, const QString& prompt, const QString& titulo) = 0;
    // Shows the start window modally and returns when it is closed.
    virtual void inicio() = 0;
    virtual void pitido() = 0;
    // Ends the program at once, closing every window.
    virtual void salir() = 0;
    // Save-file dialog starting at `propuesto`, files of `filtro`; names
    // without an extension get `sufijo`. std::nullopt when cancelled.
    virtual std::optional<QString> archivoGuardar(QWidget* padre, const QString& titulo, const QString& propuesto,
                                                  const QString& filtro, const QString& sufijo) = 0;
    // Open-file dialog for files of `filtro`; std::nullopt when cancelled.
    virtual std::optional<QString> archivoAbrir(QWidget* padre, const QString& titulo, const QString& filtro) = 0;
    // The system's print dialog with a preview of the pages `pinta` draws on
    // a printer set to `papel`; returns when it is closed.
    virtual void imprime(QWidget* padre, const QPageLayout& papel, const std::function<void(QPrinter&)>& pinta) = 0;
};
