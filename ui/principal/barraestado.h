#pragma once
// Status bar with two panels, the current time and the current date in the
// system's short formats, kept current by the bar itself.
#include <QStatusBar>

class QLabel;
class QTimer;

class BarraEstado : public QStatusBar {
    Q_OBJECT
public:
    explicit BarraEstado(QWidget* padre = nullptr);

private:
    void actualiza();

    QLabel* hora_;
    QLabel* fecha_;
    QTimer* reloj_;
};
