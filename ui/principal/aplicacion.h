#pragma once
// The program's start: the main window's load sequence in the current
// directory, then the event loop.
#include <QString>

class Interaccion;

// Returns the program's exit status; non-zero when the load sequence fails.
int arranca(Interaccion& io);

// Screenshot run: starts as usual, runs one simulation with the initial
// inputs and saves a picture of each stage and of the small windows in `dir`.
int capturas(const QString& dir);
