#pragma once
// Marks an operator text that needs no Qt for the translation system: lupdate reads it as
// QT_TRANSLATE_NOOP (scripts/update_translations.sh), and where Qt shows the text it looks
// the translation up in the same context. The text itself stays the Russian source.
#define DRAVENT_TRANSLATE_NOOP(context, text) text
