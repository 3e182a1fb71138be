#pragma once
// What the windows ask of the desktop beyond their own controls: modal
// message and input boxes, the start window, the system beep and ending the
// program. The real implementation uses Qt's dialogs; tests answer from a
// script instead.
#include <QString>
#include <optional>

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
};

class InteraccionQt : public Interaccion {
public:
    void mensaje(QWidget* padre, const QString& texto, const QString& titulo, bool critico) override;
    std::optional<QString> pregunta(QWidget* padre, const QString& prompt, const QString& titulo) override;
    void inicio() override;
    void pitido() override;
    void salir() override;
};
