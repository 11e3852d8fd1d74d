#include "ui/ExtWindowDlg.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <string_view>

#include "platform/MessageBoxes.h"
#include "platform/Messages.h"
#include "platform/WindowSystem.h"
#include "protocol/Dispatcher.h"
#include "res/DialogTemplates.h"
#include "ui/DialogBuilder.h"
#include "ui/KeyboardDrive.h"
#include "ui/PanelControls.h"
#include "ui/TemplateWindow.h"
#include "ui/texts/ErrorCaption.h"

using namespace PanelControl;

namespace {
constexpr int kFirstPreset = 1;
constexpr int kLastPreset = 255;
constexpr std::string_view kPresetOutOfRange =
    QT_TRANSLATE_NOOP("MessageBoxes", "Введите адрес от 1 до 255");

struct ActionButton {
    int id;
    Action action;
};
constexpr ActionButton kActionButtons[] = {
    {kAutoScan1, Action::AutoScan1},      {kAutoScan2, Action::AutoScan2},
    {kAutoScan3, Action::AutoScan3},      {kAutoPan1, Action::AutoPan1},
    {kAutoPan2, Action::AutoPan2},        {kAutoPan3, Action::AutoPan3},
    {kAutoScanOff, Action::ScanOrPanOff}, {kAutoPanOff, Action::ScanOrPanOff},
    {kLeftLimit, Action::SetLeftLimit},   {kRightLimit, Action::SetRightLimit},
};
constexpr ActionButton kPresetButtons[] = {{kGoToPreset, Action::GoToPreset},
                                           {kSetPreset, Action::SetPreset},
                                           {kClearPreset, Action::ClearPreset}};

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

ExtWindowDlg::ExtWindowDlg(const ExtWindowContext& context, QWidget* owner)
    : CTranslucent(0, owner), context_(context) {
    BuildPanelWindow(this, kExtendedPanelTemplate, context.windows);
}

ExtWindowDlg::~ExtWindowDlg() { MarkClosed(); }

void ExtWindowDlg::MarkClosed() {
    if (!holdsShownFlag_) return;
    holdsShownFlag_ = false;
    context_.panelShown = false;
}

// Once, when the window is first shown and before it is drawn.
void ExtWindowDlg::showEvent(QShowEvent* event) {
    CTranslucent::showEvent(event);
    if (initialised_) return;
    initialised_ = true;
    OnInitDialog();
}

void ExtWindowDlg::OnInitDialog() {
    DoDataExchange(ExchangeDirection::Write);
    PlaceBesideMainWindow();
    AssignButtonIcons(this,
                      {{kGoToPreset, 188, 188}, {kSetPreset, 187, 187}, {kClearPreset, 186, 186}});
    ConnectControls();
    ShowPresetName();
    DriveFromKeyboard(this, context_.windows, context_.dispatcher);
    Control<QWidget>(this, kPresetField)->setFocus(Qt::OtherFocusReason);
}

// Placed once: the panel does not follow the main window afterwards.
void ExtWindowDlg::PlaceBesideMainWindow() {
    if (const auto rect = context_.windows.WindowRect(kMainCaption))
        move(rect->right, rect->top);  // right is exclusive: the panel touches the window
}

void ExtWindowDlg::ConnectControls() {
    int number = 1;
    for (int id : kQuickPresetButtons) {
        OnClicked(this, id, [this, number] {
            context_.presetNumber = number;
            DoDataExchange(ExchangeDirection::Write);
        });
        ++number;
    }
    Dispatcher& dispatcher = context_.dispatcher;
    for (const ActionButton& button : kActionButtons)
        OnClicked(this, button.id,
                  [&dispatcher, action = button.action] { dispatcher.RunAction(action); });
    // The preset buttons' presses only notify the main window; the command goes on the click.
    for (const ActionButton& button : kPresetButtons)
        OnClicked(this, button.id, [this, &dispatcher, action = button.action] {
            dispatcher.RunAction(action, context_.presetNumber);
        });
    OnClicked(this, kClose, [this] { accept(); });
    connect(Control<QLineEdit>(this, kPresetField), &QLineEdit::textChanged, this,
            &ExtWindowDlg::OnPresetNumberChanged);
}

bool ExtWindowDlg::DoDataExchange(ExchangeDirection direction) {
    DataExchange exchange(this, direction, context_.boxes);
    exchange.Int(kPresetField, context_.presetNumber);
    return exchange.ok();
}

void ExtWindowDlg::OnPresetNumberChanged() {
    const int remembered = context_.presetNumber;
    DoDataExchange(ExchangeDirection::Read);
    if (context_.presetNumber < kFirstPreset || context_.presetNumber > kLastPreset) {
        context_.boxes.Show(kPresetOutOfRange, kErrorCaption, BoxIcon::Error,
                            windowTitle().toStdString());
        context_.presetNumber = remembered;
    }
    // Restoring the text raises this handler once more, and that pass accepts it.
    DoDataExchange(ExchangeDirection::Write);
    ShowPresetName();
}

void ExtWindowDlg::ShowPresetName() {
    auto* field = Control<QLineEdit>(this, kPresetField);
    field->setToolTip(context_.presetName ? context_.presetName(context_.presetNumber) : QString());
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
