#pragma once
// The small windows around the main one: the start window, the two help
// windows and the options window.
#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "inicio": the picture and "Entrar", shown modally while the main window loads.
class Ini : public QDialog {
    Q_OBJECT
public:
    explicit Ini(QWidget* padre = nullptr);
};

// "Ayuda Autoclave" (AA) and "Ayuda Programa" (AP): an editable copy of a
// help text; edits are lost when the window closes.
class Ayuda : public QWidget {
    Q_OBJECT
public:
    enum class Tipo { Autoclave, Programa };
    explicit Ayuda(Tipo tipo);

    // Shows the window (or brings it to the front), then sets the text, so the
    // box starts again from the stored text at its beginning.
    void muestra(const QString& texto);

private:
    QPlainTextEdit* texto_;
};

// "Opciones" (op): how a run obtains the heats of the cooking stage.
class Opciones : public QWidget {
    Q_OBJECT
public:
    // `fijaRos` receives 0 for "Solamente Correlaciones", 1 otherwise, on "Aceptar".
    explicit Opciones(std::function<void(int16_t)> fijaRos);

private:
    std::function<void(int16_t)> fijaRos_;
};
