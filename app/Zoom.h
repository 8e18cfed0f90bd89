// The window's size as the user chooses it: the whole window (its layout,
// its fonts, the caption bar, the guide lines) drawn anew at 100 % to 300 %
// of its own pixel sizes, so that text and lines stay crisp at every step,
// where a picture scaled up would blur.
#pragma once

#include <QRect>
#include <optional>

#include "dispatch/Dispatch.h"

class QWidget;

// The sizes the window steps through, in percent of its own.
inline constexpr int ZoomSteps[] = {100, 125, 150, 175, 200, 250, 300};
inline constexpr int ActualSize = 100;

// The step above and below `percent`; the largest and the smallest stay.
int ZoomedIn(int percent);
int ZoomedOut(int percent);
// The step nearest a factor (1.25 for 125 %), within the steps.
int NearestZoom(double factor);
// The size one of the size commands chooses from `percent`; nothing for
// another command.
std::optional<int> ZoomChosenBy(Command command, int percent);

// The size the window takes where the user has not chosen one: the text
// scaling the desktop asks for, from the toolkit's font resolution
// (`logicalDpi`, 96 at 100 %) and, where the toolkit does not read it
// itself, GNOME's text scaling factor.
int DesktopZoom(double logicalDpi, std::optional<double> gnomeTextScale);
// GNOME's text scaling factor (Large Text is 1.25), read through gsettings
// where the desktop is GNOME and the toolkit has not already made it the
// screen's scale (on X11 GNOME hands it to every program as the font
// resolution); nothing elsewhere, or where gsettings is not installed.
std::optional<double> GnomeTextScale();

// A rectangle of the window's own layout at `percent`: its edges are scaled
// and rounded, so that neighbours that share an edge (the rows' borders)
// still share it.
QRect Zoomed(const QRect& rect, int percent);
int Zoomed(int pixels, int percent);

// Keeps the geometry, the pixel size of the font and the width of the frame
// that every control inside `window` has now, as the layout at 100 %. A
// control already kept keeps what it had.
void KeepActualLayout(QWidget* window);
// Lays every control kept out at `percent` of its own geometry and font.
void LayOutZoomed(QWidget* window, int percent);
// The geometry each control of `window` (a child that is no window of its
// own) was kept with, shifted: the window's own title bar moves everything
// down.
void ShiftActualLayout(QWidget* window, QPoint by);
