#pragma once
// Windows the operator calls up from a menu: brought back from minimised or
// hidden, to the front, and the first time wholly on the screen they open on.
class QWidget;

// Shows `w` (restoring it when minimised), raises and activates it. The first
// time, it is shrunk to the screen's free area if larger and moved inside it.
void traeAlFrente(QWidget* w);

// Moves and, when needed, shrinks `w` so that its frame lies within the free
// area of its screen.
void dentroDeLaPantalla(QWidget* w);
