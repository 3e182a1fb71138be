/*
 * Implements the test doubles and the fixture of apoyo.h. Guion answers each dialog by taking the
 * front of the matching deque and logs every request in a vector, so a test fills the deques
 * before acting and reads the vectors afterwards; an empty deque fails the test and answers
 * Cancel. Vigilante polls for unexpected modal widgets every 50 ms while an event loop runs.
 * PruebaUi gives each test its own copy of the data files as working directory and restores the
 * old one afterwards. abre must come before the child lookups, since they all search form_.
 */
#include "apoyo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>

// Only records, so a message never blocks the test; assertions read mensajes afterwards.
void Guion::mensaje(QWidget*, const QString& texto, const QString& titulo, bool critico) {
    mensajes.push_back({texto, titulo, critico});
}

// Each call consumes one scripted answer in order: with respuestas {"5", std::nullopt}, the first
// call returns "5" and the second returns Cancel.
std::optional<QString> Guion::pregunta(QWidget*, const QString& prompt, const QString& titulo) {
    preguntas.push_back({prompt, titulo});
    if (respuestas.empty()) {
        ADD_FAILURE() << "input box not in the script: " << prompt.toStdString();
        return std::nullopt;
    }
    // Cancel is decided before popping, so an empty-string answer stays distinct from Cancel.
    const bool cancela = !respuestas.front().has_value();
    const QString texto = respuestas.front().value_or(QString());
    respuestas.pop_front();
    if (cancela) return std::nullopt;
    return texto;
}

// The scripted optional is returned as it stands, so a std::nullopt entry in abiertos is a Cancel.
std::optional<QString> Guion::archivoAbrir(QWidget*, const QString& titulo, const QString&) {
    aperturas.push_back(titulo);
    if (abiertos.empty()) {
        ADD_FAILURE() << "open dialog not in the script: " << titulo.toStdString();
        return std::nullopt;
    }
    const std::optional<QString> ruta = abiertos.front();
    abiertos.pop_front();
    return ruta;
}

std::optional<QString> Guion::archivoGuardar(QWidget*, const QString& titulo, const QString& propuesto,
                                             const QString& filtro, const QString&) {
    // The last parameter is not used; only title, proposed name and filter are kept for the test
    // to check.
    guardados.push_back({titulo, propuesto, filtro});
    if (archivos.empty()) {
        ADD_FAILURE() << "save dialog not in the script: " << titulo.toStdString();
        return std::nullopt;
    }
    const bool cancela = !archivos.front().has_value();
    const QString ruta = archivos.front().value_or(QString());
    archivos.pop_front();
    if (cancela) return std::nullopt;
    return ruta;
}

// Renders to the file named by impresoraPdf as a high-resolution PDF with the caller's page
// layout, so the caller's paint callback runs as it would for a printer and the test can inspect
// the pages afterwards.
void Guion::imprime(QWidget*, const QPageLayout& papel, const std::function<void(QPrinter&)>& pinta) {
    ++impresiones;
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(impresoraPdf);
    impresora.setPageLayout(papel);
    pinta(impresora);
}

// Without alIniciar, inicio only counts the call and returns at once.
void Guion::inicio() {
    ++inicios;
    if (alIniciar) alIniciar();
}

// closeAllWindows sends close events without quitting the application, so the gtest run goes on.
void Guion::salir() {
    ++salidas;
    QApplication::closeAllWindows();
}

// The check runs from the event loop, so it only fires while a test waits inside one, such as a
// modal exec or a qWait.
Vigilante::Vigilante() {
    reloj_.setInterval(50);
    QObject::connect(&reloj_, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // Allowed dialogs are matched by objectName, so one that is expected must have its name
        // set.
        if (!modal || permitidos.contains(modal->objectName())) return;
        ADD_FAILURE() << "unexpected modal dialog \"" << modal->windowTitle().toStdString() << "\" ("
                      << modal->metaObject()->className() << ")";
        // reject ends a QDialog's exec, letting the blocked caller return instead of hanging the
        // test; other widgets are just closed.
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
        else
            modal->close();
    });
    reloj_.start();
}

// The share folder comes from AUTOCLAVE_SHARE when set, else from the build-time default. Every
// .txt there is copied into dir_, which then becomes the current folder, so a test may overwrite
// data freely. Any Resultados.txt left in the home folder (main.cpp points HOME at a temporary
// folder) is removed so each test starts without one.
void PruebaUi::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    QString origen = qEnvironmentVariable("AUTOCLAVE_SHARE", QStringLiteral(AUTOCLAVE_SHARE));
    QDir share(origen);
    const QStringList archivos = share.entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_FALSE(archivos.isEmpty()) << "no data files in " << origen.toStdString();
    for (const QString& a : archivos) ASSERT_TRUE(QFile::copy(share.filePath(a), dir_.filePath(a)));
    anterior_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    QFile::remove(QDir::homePath() + QStringLiteral("/Resultados.txt"));
}

// Form1 goes first; then every remaining top-level window is closed and deferred deletions are
// flushed so no widget outlives its test. The working folder is restored last.
void PruebaUi::TearDown() {
    form_.reset();
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(anterior_);
}

void PruebaUi::escribeArchivo(const QString& nombre, const QByteArray& contenido) {
    QFile f(dir_.filePath(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
}

// Replaces any earlier form; carga receives the data folder set up in SetUp.
Form1& PruebaUi::abre() {
    form_ = std::make_unique<Form1>(guion_);
    EXPECT_TRUE(form_->carga(QDir::currentPath()));
    form_->show();
    return *form_;
}

// Goes through the popup and Return key as the operator would, rather than setting the index
// directly; the last check fails if the entry was not accepted.
void PruebaUi::elige(const QString& nombre, int i) {
    QComboBox* l = lista(nombre);
    ASSERT_TRUE(l);
    ASSERT_TRUE(l->isVisible()) << nombre.toStdString() << " is not on screen";
    l->showPopup();
    QAbstractItemView* vista = l->view();
    vista->setCurrentIndex(l->model()->index(i, 0));
    QTest::keyClick(vista, Qt::Key_Return);
    ASSERT_EQ(l->currentIndex(), i);
}

// Looks the entry up by its exact text; findText gives -1 when it is absent, which fails the test.
void PruebaUi::elige(const QString& nombre, const QString& entrada) {
    QComboBox* l = lista(nombre);
    ASSERT_TRUE(l);
    const int i = l->findText(entrada);
    ASSERT_GE(i, 0) << entrada.toStdString();
    elige(nombre, i);
}

void PruebaUi::clic(const QString& nombre) {
    auto* b = hijo<QAbstractButton>(nombre);
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << nombre.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

// Of the visible top-level widgets with this name the last one found is returned, and more than
// one is a failure; nullptr when none is visible.
QWidget* PruebaUi::ventana(const QString& nombre) {
    QWidget* hallada = nullptr;
    int visibles = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) {
            hallada = w;
            ++visibles;
        }
    EXPECT_LE(visibles, 1) << "more than one window " << nombre.toStdString();
    return hallada;
}

// Keys are object names; only widgets named Text… or Combo… are taken, the lists by index, so two
// snapshots compare equal exactly when none of those values changed.
std::map<QString, QString> PruebaUi::foto() {
    std::map<QString, QString> f;
    for (QLineEdit* c : form_->findChildren<QLineEdit*>())
        if (c->objectName().startsWith(QLatin1String("Text"))) f[c->objectName()] = c->text();
    for (QComboBox* l : form_->findChildren<QComboBox*>())
        if (l->objectName().startsWith(QLatin1String("Combo"))) f[l->objectName()] = QString::number(l->currentIndex());
    return f;
}

// Compares each text's advance in the widget's font with the room the control gives it; push
// buttons and group boxes must leave 8 pixels spare and line edits 6. Labels showing a picture or
// no text are skipped; word-wrapped labels are checked by the height they need at their width.
void revisaRecortes(QWidget* raiz, const char* momento) {
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const std::string donde = w->objectName().toStdString() + " (" + momento + ")";
        const QFontMetrics fm(w->font());
        if (auto* r = qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(r);
            opt.text = r->text();
            // The style's contents rectangle excludes the indicator, so the caption is measured
            // against the narrower room beside it.
            const QRect texto = r->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, r);
            EXPECT_LE(fm.horizontalAdvance(r->text()), texto.width()) << donde;
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_LE(fm.horizontalAdvance(b->text()) + 8, b->width()) << donde;
            EXPECT_LE(fm.height(), b->height()) << donde;
        } else if (auto* e = qobject_cast<QLabel*>(w)) {
            if (!e->pixmap().isNull() || e->text().isEmpty()) continue;
            if (e->wordWrap())
                EXPECT_LE(e->heightForWidth(e->width()), e->height()) << donde;
            else
                EXPECT_LE(e->sizeHint().width(), e->width()) << donde;
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            EXPECT_LE(fm.horizontalAdvance(g->title()) + 8, g->width()) << donde;
        } else if (auto* l = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox opt;
            opt.initFrom(l);
            // Every entry must fit the edit field, not only the selected one, since any can be
            // chosen.
            const QRect campo = l->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, l);
            for (int i = 0; i < l->count(); ++i)
                EXPECT_LE(fm.horizontalAdvance(l->itemText(i)), campo.width()) << donde << " " << l->itemText(i).toStdString();
        } else if (auto* c = qobject_cast<QLineEdit*>(w)) {
            EXPECT_LE(fm.horizontalAdvance(c->text()) + 6, c->width()) << donde << " " << c->text().toStdString();
        }
    }
}
