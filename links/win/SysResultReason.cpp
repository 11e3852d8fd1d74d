#include "links/SysResult.h"
#include "links/win/WinError.h"

// The system's own words for its own code; the errno's text when it has none (Wine, for
// instance, has no text for many Winsock codes) or the failure is an errno of the program's.
std::string SysResult::Reason() const {
    if (native != 0) {
        std::string text = SystemText(native);
        if (!text.empty()) return text;
    }
    return ErrnoText(error);
}
