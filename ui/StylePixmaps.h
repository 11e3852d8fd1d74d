#pragma once
// Puts the pixmaps Qt's Fusion style draws from files (a group box's frame) into Qt's pixmap
// cache, read by Qt's own PNG reader, before the first window paints. Left to itself Fusion
// loads them with the format guessed, which loads and asks every image plugin (GIF, ICO, JPEG
// and their libraries, some 200 KB) at every start. Call after the style is set. Returns each
// file put into the cache with its pixmap.
#include <QPixmap>
#include <QString>
#include <utility>
#include <vector>

std::vector<std::pair<QString, QPixmap>> SeedStylePixmaps();
