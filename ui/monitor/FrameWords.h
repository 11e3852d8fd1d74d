#pragma once
// The line monitor's meaning column: what a row's bytes ask of the camera or tell of it, in the
// operator's words and with the device number the operator knows ("Камера 5: влево, вверх,
// скорость 31/20"), and why the panel drops or doubts a row.
#include <QString>
#include <span>

struct LineEvent;

// One frame's words: 7 bytes are read as Pelco D, 8 as Pelco P.
QString FrameWords(std::span<const uint8_t> bytes);
// A row's words: its frame's, or the reason the panel skipped or dropped its bytes.
QString RowMeaning(const LineEvent& event);
// The device number a row is about; 0 when its bytes are no frame.
int RowCamera(const LineEvent& event);

// A position answer's value (data1 * 256 + data2, hundredths of a degree) in words: pan
// "123,45°"; tilt "10,00° (ниже горизонта)", counted back from 360° above 180° ("-5,00° (выше
// горизонта)"); zoom as a share of 0..65535, "50,0 %".
QString PanValueText(int raw);
// The decimal separator of the interface's language: the comma of the Russian texts.
QChar DecimalSeparator();
QString TiltValueText(int raw);
QString ZoomValueText(int raw);
