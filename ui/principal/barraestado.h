#pragma once
// Status bar with two panels, the current time and the current date in the
// system's short formats, kept current by the bar itself.
#include <QDateTime>
#include <QStatusBar>
#include <functional>

class QLabel;
class QTimer;

class BarraEstado : public QStatusBar {
    Q_OBJECT
public:
    // `reloj` gives the time shown (the system's clock; tests give their own).
    explicit BarraEstado(QWidget* padre = nullptr,
                         std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTime(); });

private:
    void actualiza();

    std::function<QDateTime()> ahora_;
    QLabel* hora_;
    QLabel* fecha_;
    QTimer* reloj_;
};
