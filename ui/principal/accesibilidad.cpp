#include "ui/principal/accesibilidad.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <vector>

#include "model/catalogo/controles.h"
#include "ui/principal/disposicion.h"

namespace {

template <class T = QWidget>
T* hijo(QWidget* ventana, const char* nombre) {
    return ventana->findChild<T*>(QString::fromLatin1(nombre));
}

void nombra(QWidget* w, const QString& nombre, const QString& descripcion = {}) {
    if (!w) return;
    w->setAccessibleName(nombre);
    if (!descripcion.isEmpty()) w->setAccessibleDescription(descripcion);
}

// One row of the main window: what its value box holds, said with its frame.
struct Fila {
    const char* etiqueta;  // nullptr for the corrected pressure, labelled by its button
    const char* caja;
    const char* lista;
    const char* articulo;  // "la" or "el", for the unit list's name
    const char* magnitud;
};

// The inputs and the results as the catalogue names them, each with its row's label.
std::vector<Fila> filasForm1() {
    using autoclave::Caja;
    using autoclave::Lista;
    std::vector<Fila> filas;
    for (const autoclave::FichaEntrada& e : autoclave::entradas())
        // All three inputs are feminine: "la temperatura", "la presión".
        filas.push_back({disposicion::etiquetaDe(e.id), autoclave::nombre(Caja(e.id)), autoclave::nombre(Lista(e.id)),
                         "la", e.nombre});
    for (const autoclave::FichaResultado& f : autoclave::resultados())
        filas.push_back({disposicion::etiquetaDe(f.id), autoclave::nombre(Caja(f.id)), autoclave::nombre(Lista(f.id)),
                         f.articulo, f.nombreAccesible});
    return filas;
}

// Reading order of the main window: the frames and loose rows by their top
// edge, frames side by side from left to right, each frame row by row.
// The operator's way through the window: the inputs, the recorder's first,
// then the sprinklers and "Simular", then the stages and what they show.
constexpr const char* kOrdenForm1[] = {
    "Text1", "Combo5",                                               // recorder temperature
    "Text3", "Combo3", "Text4", "Combo4", "Command1", "Text15", "Combo15",  // CONDICIONES AMBIENTALES
    "Option2_0", "Option2_1",                                        // ASPERSORES
    "Command2",                                                      // Simular
    "Option1_0", "Option1_1", "Option1_2",                           // ETAPAS
    "Text5", "Combo1", "Text6", "Combo2",                            // CONDICIONES INTERNAS
    "Text7", "Combo7",                                               // venting
    "Text8", "Combo8", "Text9", "Combo9", "Text11", "Combo11", "Text10", "Combo10", "Text12", "Combo12",  // cooking
    "Text13", "Combo13", "Text14", "Combo14", "Text16", "Combo16",   // cooling
};

QString mayuscula(QString s) {
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    return s;
}

void describeForm1(QWidget* v) {
    for (const Fila& f : filasForm1()) {
        const QString magnitud = QString::fromUtf8(f.magnitud);
        auto* caja = hijo<QLineEdit>(v, f.caja);
        nombra(caja, mayuscula(magnitud));
        const QString de = QLatin1String(f.articulo) == QLatin1String("el") ? QStringLiteral("del ")
                                                                            : QStringLiteral("de la ");
        // Qt's Linux bridge names a drop-down list by its selected entry; the unit's
        // name then travels as the description.
        const QString unidad = QStringLiteral("Unidad ") + de + magnitud;
        nombra(hijo(v, f.lista), unidad, unidad);
        if (f.etiqueta)
            if (auto* e = hijo<QLabel>(v, f.etiqueta)) e->setBuddy(caja);
        // Result boxes show figures only: greyed for the eye, read-only for a screen reader.
        if (caja && !caja->isEnabled()) caja->setReadOnly(true);
    }

    struct Etapa {
        const char* imagen;
        const char* marco;
        const char* nombre;
        const char* dibujo;
    };
    const Etapa etapas[] = {
        {"Image1", "Frame4", "Etapa de venteo",
         "Autoclave vertical cargado de latas, con la válvula de venteo de la tapa abierta y la de agua de los "
         "aspersores cerrada: el vapor entra por el fondo y empuja el aire hacia arriba hasta expulsarlo por la tapa. "
         "Al lado, el registrador con la temperatura de consigna."},
        {"Image2", "Frame5", "Etapa de cocción",
         "Autoclave con la válvula de venteo cerrada, lleno de vapor a la temperatura fijada en el registrador; "
         "la entrada de vapor sigue abierta, parte del calor se pierde al ambiente a través de la pared y la trampa "
         "de vapor descarga el condensado."},
        {"Image3", "Frame7", "Etapa de enfriamiento",
         "Autoclave con el vapor cerrado y la válvula de agua de los aspersores abierta: los aspersores rocían agua "
         "sobre las latas y las enfrían; el agua se acumula en el fondo y su nivel sube."},
    };
    for (const Etapa& e : etapas) {
        const QString nombre = QString::fromUtf8(e.nombre);
        nombra(hijo(v, e.imagen), QStringLiteral("Dibujo de la ") + nombre.toLower(), QString::fromUtf8(e.dibujo));
        nombra(hijo(v, e.marco), QStringLiteral("Resultados de la ") + nombre.toLower());
    }
    nombra(hijo(v, "Frame1"), QStringLiteral("Etapas"));
    nombra(hijo(v, "Frame6"), QStringLiteral("Aspersores"));
    nombra(hijo(v, "Frame3"), QStringLiteral("Condiciones ambientales"));
    nombra(hijo(v, "Frame2"), QStringLiteral("Condiciones internas"));

    QWidget* anterior = nullptr;
    for (const char* nombre : kOrdenForm1) {
        QWidget* w = hijo(v, nombre);
        if (!w) continue;
        if (anterior) QWidget::setTabOrder(anterior, w);
        anterior = w;
    }
}

}  // namespace

void describeVentana(QWidget* v) {
    const QString nombre = v->objectName();
    if (nombre == QLatin1String("Form1")) {
        describeForm1(v);
    } else if (nombre == QLatin1String("ini")) {
        nombra(hijo(v, "Image1"), QStringLiteral("Simulador de Autoclave Quelvaro"),
               QStringLiteral("Portada: un autoclave vertical de vapor y las tres etapas del ciclo de proceso, "
                              "venteo, cocción y enfriamiento."));
    } else if (nombre == QLatin1String("AA")) {
        nombra(hijo(v, "Text1"), QStringLiteral("Ayuda sobre el autoclave"));
    } else if (nombre == QLatin1String("AP")) {
        nombra(hijo(v, "Text1"), QStringLiteral("Ayuda sobre el programa"));
    } else if (nombre == QLatin1String("op")) {
        nombra(hijo(v, "Frame1"), QStringLiteral("Obtención de los calores"));
    }
}
