// Keeps a window of the program with its owner, the main window: the
// desktop stacks it in front of the main window (it is transient for it),
// and it opens inside the screen near it. A window that places itself (the
// windows beside the input frame, the centred ones) keeps its place, moved
// only as far as needed to lie inside the screen.
#pragma once

#include <QRect>
#include <qnamespace.h>

class QWidget;

namespace membrix::app {

// The type of every window the main window owns: the desktop keeps a
// dialog-type window in front of the window it belongs to (a plain window
// of the program would fall behind the main window).
inline constexpr Qt::WindowType kOwnedWindow = Qt::Dialog;

// Installs the placement on a window owned by `owner` (its parent).
void keepWithOwner(QWidget* window);

// Where an input window goes that does not place itself (Loading, Setup,
// Endforce ...): over the owner's diagrams, beside its input frame (whose
// section buttons stay in reach), clear of its title and menu bar. Its
// top-left corner from the owner's outer top-left corner, the right edge of
// the input frame inside the owner (-1: none) and the bottom of the owner's
// menu bar on the screen (INT_MIN: none): 8 pixels right of the input
// frame, 48 below the owner's top and at least 4 below its menu bar, however
// high the desktop draws the title bar.
QPoint besideInputFrame(QPoint ownerFrame, int inputFrameRight, int menuBarBottom);
// The same for the owner as it stands.
QPoint besideInputFrame(const QWidget* owner);

// Where a window of outer size `frame` goes, its top-left corner: at
// `wanted`, moved inside `area` (to its top-left corner when it is larger).
QPoint placeInside(QPoint wanted, QSize frame, const QRect& area);

}  // namespace membrix::app
