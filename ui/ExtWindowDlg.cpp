#include "ui/ExtWindowDlg.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <string_view>

#include "platform/MessageBoxes.h"
#include "platform/Messages.h"
#include "platform/WindowSystem.h"
#include "protocol/Dispatch.h"
#include "res/DialogTemplates.h"
#include "ui/DialogBuilder.h"
#include "ui/KeyboardDrive.h"
#include "ui/TemplateWindow.h"

namespace {
constexpr int kFirstPreset = 1;
constexpr int kLastPreset = 255;
constexpr std::string_view kPresetOutOfRange = "Введите адрес от 1 до 255";
constexpr std::string_view kPanelCaption = "Дополнительно";
constexpr int kPresetField = 1151;

// The quick buttons "1" to "16", in the order of their numbers.
constexpr int kQuickPresetButtons[] = {1122, 1133, 1134, 1135, 1136, 1137, 1138, 1139,
                                       1140, 1141, 1142, 1143, 1144, 1145, 1146, 1147};

struct ActionButton {
    int id;
    Action action;
};
constexpr ActionButton kActionButtons[] = {
    {1123, Action::AutoScan1},     {1124, Action::AutoScan2},    {1125, Action::AutoScan3},
    {1127, Action::AutoPan1},      {1128, Action::AutoPan2},     {1129, Action::AutoPan3},
    {1126, Action::ScanOrPanOff},  {1130, Action::ScanOrPanOff}, {1131, Action::SetLeftLimit},
    {1132, Action::SetRightLimit},
};
constexpr ActionButton kPresetButtons[] = {
    {1148, Action::GoToPreset}, {1150, Action::SetPreset}, {1149, Action::ClearPreset}};

// Enter as the dialog keys take it: alone, or the keypad's.
bool IsEnter(const QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return (modifiers == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter)) ||
           (modifiers == Qt::KeypadModifier && key == Qt::Key_Enter);
}

bool HasVisibleDefaultButton(const QWidget* dialog) {
    for (const QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible()) return true;
    return false;
}
}  // namespace

ExtWindowDlg::ExtWindowDlg(PanelContext& context, QWidget* owner)
    : CTranslucent(0, owner), context(context) {
    BuildPanelWindow(this, kExtendedPanelTemplate, context.windows);
}

ExtWindowDlg::~ExtWindowDlg() { MarkClosed(); }

void ExtWindowDlg::MarkClosed() {
    if (!holdsShownFlag) return;
    holdsShownFlag = false;
    context.panelShown = false;
}

// Once, when the window is first shown and before it is drawn.
void ExtWindowDlg::showEvent(QShowEvent* event) {
    CTranslucent::showEvent(event);
    if (initialised) return;
    initialised = true;
    OnInitDialog();
}

void ExtWindowDlg::OnInitDialog() {
    DoDataExchange(ExchangeDirection::Write);
    PlaceBesideMainWindow();
    AssignButtonIcons(this, {{1148, 188, 188}, {1150, 187, 187}, {1149, 186, 186}});
    ConnectControls();
    DriveFromKeyboard(this, context.windows, context.dispatcher);
    Control<QWidget>(this, kPresetField)->setFocus(Qt::OtherFocusReason);
}

// Placed once: the panel does not follow the main window afterwards.
void ExtWindowDlg::PlaceBesideMainWindow() {
    if (const auto rect = context.windows.WindowRect(kMainCaption))
        move(rect->right, rect->top);  // right is exclusive: the panel touches the window
}

void ExtWindowDlg::ConnectControls() {
    int number = 1;
    for (int id : kQuickPresetButtons) {
        OnClicked(this, id, [this, number] {
            context.presetNumber = number;
            DoDataExchange(ExchangeDirection::Write);
        });
        ++number;
    }
    Dispatcher& dispatcher = context.dispatcher;
    for (const ActionButton& button : kActionButtons)
        OnClicked(this, button.id,
                  [&dispatcher, action = button.action] { dispatcher.RunAction(action); });
    // The preset buttons' presses only notify the main window; the command goes on the click.
    for (const ActionButton& button : kPresetButtons)
        OnClicked(this, button.id, [this, &dispatcher, action = button.action] {
            dispatcher.RunAction(action, context.presetNumber);
        });
    OnClicked(this, 1152, [this] { accept(); });
    connect(Control<QLineEdit>(this, kPresetField), &QLineEdit::textChanged, this,
            &ExtWindowDlg::OnPresetNumberChanged);
}

bool ExtWindowDlg::DoDataExchange(ExchangeDirection direction) {
    DataExchange exchange(this, direction, context.boxes);
    exchange.Int(kPresetField, context.presetNumber);
    return exchange.ok();
}

void ExtWindowDlg::OnPresetNumberChanged() {
    const int remembered = context.presetNumber;
    DoDataExchange(ExchangeDirection::Read);
    if (context.presetNumber < kFirstPreset || context.presetNumber > kLastPreset) {
        context.boxes.Show(kPresetOutOfRange, kErrorCaption, BoxIcon::Error, kPanelCaption);
        context.presetNumber = remembered;
    }
    // Restoring the text raises this handler once more, and that pass accepts it.
    DoDataExchange(ExchangeDirection::Write);
}

void ExtWindowDlg::accept() {
    MarkClosed();
    if (DoDataExchange(ExchangeDirection::Read)) CTranslucent::accept();
}

void ExtWindowDlg::reject() {
    MarkClosed();
    CTranslucent::reject();
}

// A dialog shown without a default button makes the first push button after the focus its
// default; the panel has none, so that Enter in the number field closes it.
void ExtWindowDlg::setVisible(bool visible) {
    CTranslucent::setVisible(visible);
    if (!visible) return;
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->isDefault() && !button->hasFocus()) button->setDefault(false);
}

// The panel has no default button: Enter is its OK command unless a focused push button has
// made itself the default and takes it.
void ExtWindowDlg::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event) && !HasVisibleDefaultButton(this)) {
        accept();
        return;
    }
    CTranslucent::keyPressEvent(event);
}
