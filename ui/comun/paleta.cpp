/*
 * Builds the two fixed palettes from tables of role, normal colour and disabled colour. construye
 * gives the active and inactive groups the same colour, so a window looks the same focused or not,
 * and gives the disabled group the second colour. Placeholder text is then derived from each
 * group's Text colour, so it always follows whatever Text the table set.
 */
#include "ui/comun/paleta.h"

namespace {

// One role's colours as 0xRRGGBB: `normal` for the active and inactive groups, `inactivo` for
// disabled widgets.
struct Color {
    QPalette::ColorRole rol;
    QRgb normal;
    QRgb inactivo;
};

QPalette construye(std::initializer_list<Color> colores) {
    QPalette p;
    for (const Color& c : colores) {
        p.setColor(QPalette::Active, c.rol, QColor(c.normal));
        p.setColor(QPalette::Inactive, c.rol, QColor(c.normal));
        p.setColor(QPalette::Disabled, c.rol, QColor(c.inactivo));
    }
    // Placeholder text is the text at half strength.
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Read back after the table loop, so the placeholder follows the Text just set: in the
        // dark palette, 0xf0f0f0 at alpha 128 when enabled and 0x7f7f7f at alpha 128 when
        // disabled.
        QColor tenue = p.color(grupo, QPalette::Text);
        tenue.setAlpha(128);
        p.setColor(grupo, QPalette::PlaceholderText, tenue);
    }
    return p;
}

}  // namespace

// Disabled text drops to 0xbebebe, while most backgrounds keep one colour in every group.
QPalette paletaClara() {
    return construye({
        {QPalette::WindowText, 0x000000, 0xbebebe},
        {QPalette::Button, 0xefefef, 0xefefef},
        {QPalette::Light, 0xffffff, 0xffffff},
        {QPalette::Midlight, 0xcacaca, 0xcacaca},
        {QPalette::Dark, 0x9f9f9f, 0xbebebe},
        {QPalette::Mid, 0xb8b8b8, 0xb8b8b8},
        {QPalette::Text, 0x000000, 0xbebebe},
        {QPalette::BrightText, 0xffffff, 0xffffff},
        {QPalette::ButtonText, 0x000000, 0xbebebe},
        {QPalette::Base, 0xffffff, 0xefefef},
        {QPalette::Window, 0xefefef, 0xefefef},
        {QPalette::Shadow, 0x767676, 0xb1b1b1},
        {QPalette::Highlight, 0x308cc6, 0x919191},
        {QPalette::HighlightedText, 0xffffff, 0xffffff},
        {QPalette::Link, 0x0000ff, 0x0000ff},
        {QPalette::LinkVisited, 0xff00ff, 0xff00ff},
        {QPalette::AlternateBase, 0xf7f7f7, 0xf7f7f7},
        {QPalette::ToolTipBase, 0xffffdc, 0xffffdc},
        {QPalette::ToolTipText, 0x000000, 0x000000},
    });
}

// Disabled text drops to 0x7f7f7f; unlike the light palette, HighlightedText dims as well when
// disabled.
QPalette paletaOscura() {
    return construye({
        {QPalette::WindowText, 0xf0f0f0, 0x7f7f7f},
        {QPalette::Button, 0x3c3c3c, 0x353535},
        {QPalette::Light, 0x5a5a5a, 0x5a5a5a},
        {QPalette::Midlight, 0x4a4a4a, 0x4a4a4a},
        {QPalette::Dark, 0x232323, 0x232323},
        {QPalette::Mid, 0x2e2e2e, 0x2e2e2e},
        {QPalette::Text, 0xf0f0f0, 0x7f7f7f},
        {QPalette::BrightText, 0xff5555, 0xff5555},
        {QPalette::ButtonText, 0xf0f0f0, 0x7f7f7f},
        {QPalette::Base, 0x232323, 0x2e2e2e},
        {QPalette::Window, 0x353535, 0x353535},
        {QPalette::Shadow, 0x141414, 0x141414},
        {QPalette::Highlight, 0x2a82da, 0x505050},
        {QPalette::HighlightedText, 0xffffff, 0x7f7f7f},
        {QPalette::Link, 0x5fa8f0, 0x5fa8f0},
        {QPalette::LinkVisited, 0xc080f0, 0xc080f0},
        {QPalette::AlternateBase, 0x2e2e2e, 0x2e2e2e},
        {QPalette::ToolTipBase, 0x202020, 0x202020},
        {QPalette::ToolTipText, 0xf0f0f0, 0xf0f0f0},
    });
}
