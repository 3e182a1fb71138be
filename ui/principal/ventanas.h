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
class QResizeEvent;
class QShowEvent;

// "inicio": the picture and "Entrar", shown modally while the main window loads.
class Ini : public QDialog {
    Q_OBJECT
public:
    explicit Ini(QWidget* padre = nullptr);

protected:
    // The focus on "Entrar" shows from the start, not only after a Tab.
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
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

protected:
    // The text box grows with the window; "Atras <<" keeps its corner.
    void resizeEvent(QResizeEvent* evento) override;

private:
    QPlainTextEdit* texto_;
    QPushButton* atras_ = nullptr;
    QSize diseno_;                    // the client area as designed, the smallest it gets
    QRect rectTexto_, rectAtras_;     // their places in it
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
