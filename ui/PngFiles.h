#pragma once
// Our PNG files read by Qt's own PNG reader: told the format and not to guess it, Qt loads
// none of its image plugins (GIF, ICO, JPEG and their libraries), which guessing loads into
// the process to ask each of them.
#include <QImage>
#include <QSize>
#include <QString>

QImage ReadPng(const QString& path);
// The image's size from its header, without decoding it; empty when it cannot be read.
QSize PngSize(const QString& path);
