#pragma once
// Where a window the panel adds opens, as a rule over rectangles alone (frames, in screen
// pixels; screens as their available areas, the first the primary one).
//
// Beside the main window on the screen that holds it: right of it, else left of it, else below
// it, wholly on that screen and never covering the main window, never larger than the screen.
// Where the whole window fits on no side, it is made smaller to fit the side with the most room
// (not below its minimum); where even that fails it lies against the screen's edge where it
// covers the least of the main window, rather than leave the screen.
#include <QList>
#include <QRect>
#include <QSize>

struct PlacementRequest {
    QRect mainFrame;
    QSize size;     // the window's frame as it would like to be
    QSize minimum;  // the smallest frame it can be
    QList<QRect> screens;
};

QRect PlaceBeside(const PlacementRequest& request);

// A frame where the operator left it, moved and made smaller as little as it takes to lie
// wholly on the screen that holds most of it (a screen may have gone since).
QRect FitOnScreens(const QRect& frame, const QList<QRect>& screens);

// The screen that holds most of frame; the primary one when none holds any of it.
QRect ScreenHolding(const QRect& frame, const QList<QRect>& screens);
