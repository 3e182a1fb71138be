#pragma once
// What screen readers and keyboard users get from each window: accessible
// names made from each row's label and frame, the result boxes read-only,
// a description of each picture, and the Tab order in reading order (top
// to bottom, left to right inside each frame).
class QWidget;

// For the window by its object name: "Form1", "ini", "AA", "AP" or "op".
// Call it once the window's controls exist.
void describeVentana(QWidget* ventana);
