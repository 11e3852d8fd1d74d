#pragma once
// The line monitor's words of a VISCA camera's row: "Камера 5: влево, скорость 12/10 (посылка 3)"
// through the VISCA codec's words, or why a preset was not sent.
#include <QString>

struct LineEvent;

bool IsViscaRow(const LineEvent& event);
QString ViscaRowMeaning(const LineEvent& event);
