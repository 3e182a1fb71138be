/*
 * Declares the Qt implementation of Interaccion, overriding its message, prompt, start window,
 * beep, quit, file choice and printing operations.
 */
#pragma once
// The desktop as the windows ask for it, with Qt's own dialogs and the
// start window.
#include "ui/comun/interaccion.h"

// Holds no state; each call builds and runs its own dialog.
class InteraccionQt : public Interaccion {
public:
    void mensaje(QWidget* padre, const QString& texto, const QString& titulo, bool critico) override;
    std::optional<QString> pregunta(QWidget* padre, const QString& prompt, const QString& titulo) override;
    void inicio() override;
    void pitido() override;
    void salir() override;
    std::optional<QString> archivoGuardar(QWidget* padre, const QString& titulo, const QString& propuesto,
                                          const QString& filtro, const QString& sufijo) override;
    std::optional<QString> archivoAbrir(QWidget* padre, const QString& titulo, const QString& filtro) override;
    void imprime(QWidget* padre, const QPageLayout& papel, const std::function<void(QPrinter&)>& pinta) override;
};
