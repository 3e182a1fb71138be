#pragma once
// Colours. The main window draws its frames and captions over light
// pictures, so it keeps one light palette with dark text whatever the
// desktop uses; the small windows take the desktop's.
#include <QPalette>

// Dark text on light grey and white, as the windows were designed.
QPalette paletaClara();
// Light text on dark grey: a dark desktop, for screenshots and tests.
QPalette paletaOscura();
