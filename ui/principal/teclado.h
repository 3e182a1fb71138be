#pragma once
// Enter and Return press the focused button in every window of the program,
// as they do on the desktop the program was designed for: a button, option
// button or check box with the focus is clicked. Keys typed anywhere else go
// their usual way (the value boxes of the main window keep discarding them).
#include <QObject>

class QEvent;

class TeclaEntrar : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// Installs one application-wide filter; calling it again changes nothing.
void instalaTeclaEntrar();
