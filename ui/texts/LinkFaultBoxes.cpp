#include "ui/texts/LinkFaultBoxes.h"

#include <array>
#include <string_view>

#include "platform/MessageBoxes.h"
#include "platform/Messages.h"
#include "ui/texts/ErrorCaption.h"
#include "ui/texts/TranslationMarker.h"

namespace {

// appBox: the application's own box (its title, warning icon); otherwise an error box with
// the caption "Ошибка", owned by the main window where ownedByMain is set.
struct FaultBox {
    LinkFault fault;
    std::string_view text;
    bool appBox;
    bool ownedByMain;
};

constexpr std::array kFaultBoxes{
    FaultBox{LinkFault::PortSettings,
             DRAVENT_TRANSLATE_NOOP("MessageBoxes", "Неправильные настройки COM порта"), false,
             true},
    FaultBox{LinkFault::PortStart,
             DRAVENT_TRANSLATE_NOOP("MessageBoxes", "Невозможно инициализировать порт"), false,
             true},
    FaultBox{LinkFault::PortWrite, DRAVENT_TRANSLATE_NOOP("MessageBoxes", "Ошибка порта"), false,
             false},
    FaultBox{LinkFault::SocketLibrary,
             DRAVENT_TRANSLATE_NOOP("MessageBoxes", "Ошибка инициализации WinSock"), true, false},
    FaultBox{LinkFault::SenderSocket,
             DRAVENT_TRANSLATE_NOOP("MessageBoxes", "Ошибка настройки соединения (1)"), false,
             false},
    FaultBox{LinkFault::Send, "Server not respond.", true, false},
    FaultBox{LinkFault::ListenerSocket,
             DRAVENT_TRANSLATE_NOOP("MessageBoxes", "Ошибка настройки соединения (3)"), false,
             false},
    FaultBox{LinkFault::ListenerBind,
             DRAVENT_TRANSLATE_NOOP("MessageBoxes", "Ошибка настройки соединения (4)"), false,
             false},
};

}  // namespace

// The reason is already in the log; the box keeps the operator's short text.
void LinkFaultBoxes::Report(LinkFault fault, const SysResult&) {
    for (const FaultBox& box : kFaultBoxes) {
        if (box.fault != fault) continue;
        if (box.appBox) {
            boxes_.ShowApp(box.text);
        } else {
            boxes_.Show(box.text, kErrorCaption, BoxIcon::Error,
                        box.ownedByMain ? kMainCaption : std::string_view{});
        }
        return;
    }
}
