#pragma once
// Icons compiled into the program, found by resource number (drawn from res/icons/<number>.svg).
#include <QIcon>
#include <QSize>

// A null icon when there is no icon with that number.
QIcon IconByNumber(int number);
// The size the icon is drawn at: its natural size (the SVG's own), empty when it is missing.
QSize IconNaturalSize(int number);
