/*
 * Shows the selected camera's presets and turns the operator's edits into calls on the book and
 * commands on the typed input. The number spin box, not the highlighted row, says which preset an
 * action concerns; selecting a numbered row copies its values into the editor. Refresh rebuilds
 * the list from the book when the window is shown, when the selection changes and when the book
 * reports a change for the selected camera. A name the book refuses during Store waits in
 * pendingName_ and is offered again at each Refresh.
 */
#include "ui/presets/PresetsWindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ipcam/IpCamera.h"

namespace {

// kColumns is the column count, so a new column goes before it and needs a header label in
// BuildList.
enum Column { kNumber, kName, kPicture, kSpeed, kColumns };

// The picture as the list shows it.
constexpr QSize kThumbnail{96, 54};

constexpr int kFirstPreset = 1;
constexpr int kLastPreset = 255;

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog, Enter can press an auto-default button. Without this, Enter in the name field
    // could set off a button as well as the rename.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

PresetsWindow::PresetsWindow(PresetBook& book, CameraSelection& selection, CameraInput& input,
                             QWidget* owner)
    : QDialog(owner), book_(book), selection_(selection), input_(input) {
    setWindowTitle(tr("Предустановки"));
    setObjectName(QStringLiteral("presetsWindow"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    camera_ = new QLabel(this);
    camera_->setObjectName(QStringLiteral("camera"));
    layout->addWidget(camera_);
    // The order matters: BuildList creates list_ before it is added, and BuildEditor appends to
    // the layout already set, which puts the editor between the list and the note.
    BuildList();
    layout->addWidget(list_, 1);
    BuildEditor();
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    layout->addWidget(note_);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    layout->addWidget(message_);
    connect(&book_, &PresetBook::Changed, this, [this](int camera) {
        // News of other cameras is ignored; their rows are read when they are selected.
        if (camera == selection_.Number()) Refresh();
    });
    connect(&book_, &PresetBook::Told, this, [this](int camera, const QString& text) {
        if (camera == selection_.Number()) Say(text);
    });
    connect(&selection_, &CameraSelection::Changed, this, [this] {
        // The waiting name belongs to the camera just left. It must go before Refresh, which would
        // otherwise offer it to the newly selected one.
        pendingName_.reset();
        message_->clear();
        Refresh();
    });
    resize(460, 420);
}

void PresetsWindow::BuildList() {
    list_ = new QTableWidget(0, kColumns, this);
    list_->setObjectName(QStringLiteral("presets"));
    list_->setHorizontalHeaderLabels({tr("Номер"), tr("Название"), tr("Снимок"), tr("Скорость")});
    list_->setIconSize(kThumbnail);
    list_->setColumnWidth(kPicture, kThumbnail.width() + 12);
    list_->verticalHeader()->setDefaultSectionSize(kThumbnail.height() + 6);
    list_->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
    list_->verticalHeader()->hide();
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the list for the next control instead of stepping through cells.
    list_->setTabKeyNavigation(false);
    // Lets eventFilter see key presses before the table handles them.
    list_->installEventFilter(this);
    connect(list_, &QTableWidget::itemSelectionChanged, this, &PresetsWindow::OnRowSelected);
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this] { GoTo(); });
}

void PresetsWindow::BuildEditor() {
    auto* form = new QFormLayout;
    number_ = new QSpinBox(this);
    number_->setObjectName(QStringLiteral("number"));
    number_->setRange(kFirstPreset, kLastPreset);
    form->addRow(tr("Номер:"), number_);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name"));
    name_->setMaxLength(kPresetNameLength);
    name_->setToolTip(tr("Enter сохраняет название"));
    connect(name_, &QLineEdit::returnPressed, this, &PresetsWindow::Rename);
    form->addRow(tr("Название:"), name_);
    speed_ = new QSpinBox(this);
    speed_->setObjectName(QStringLiteral("speed"));
    speed_->setRange(0, 100);
    speed_->setSuffix(QStringLiteral(" %"));
    // Shown in place of the minimum, so 0 reads as the camera's own speed; ApplySpeed turns that 0
    // into nullopt.
    speed_->setSpecialValueText(tr("своя у камеры"));
    form->addRow(tr("Скорость вызова:"), speed_);
    // Comes on Enter or when the field loses focus, so the speed is not sent to the book at every
    // step of the arrows.
    connect(speed_, &QSpinBox::editingFinished, this, &PresetsWindow::ApplySpeed);
    static_cast<QVBoxLayout*>(layout())->addLayout(form);

    auto* buttons = new QHBoxLayout;
    QPushButton* go = Button(tr("Перейти"), "goTo", this);
    QPushButton* store = Button(tr("Запомнить"), "store", this);
    QPushButton* clear = Button(tr("Удалить"), "clear", this);
    QPushButton* rename = Button(tr("Переименовать"), "rename", this);
    picture_ = Button(tr("Снимок"), "picture", this);
    picture_->setToolTip(tr("Снимок того, что камера видит сейчас, для этой предустановки"));
    go->setToolTip(tr("Камера переходит к предустановке (двойной щелчок или Enter в списке)"));
    store->setToolTip(tr("Предустановка запоминает, куда камера смотрит сейчас"));
    for (QPushButton* button : {go, store, clear, rename, picture_}) buttons->addWidget(button);
    connect(picture_, &QPushButton::clicked, this, &PresetsWindow::TakePicture);
    connect(go, &QPushButton::clicked, this, &PresetsWindow::GoTo);
    connect(store, &QPushButton::clicked, this, &PresetsWindow::Store);
    connect(clear, &QPushButton::clicked, this, &PresetsWindow::Clear);
    connect(rename, &QPushButton::clicked, this, &PresetsWindow::Rename);
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
}

void PresetsWindow::showEvent(QShowEvent* event) {
    // The constructor leaves the list empty, so it is filled here before the window appears.
    Refresh();
    QDialog::showEvent(event);
}

bool PresetsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            GoTo();
            // Returning true ends the key press here, so neither the table nor the dialog acts on
            // the same Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PresetsWindow::Refresh() {
    const int camera = selection_.Number();
    camera_->setText(camera > 0 ? tr("Камера %1").arg(camera) : tr("Камера не выбрана"));
    // Tried before the rows are read, so that they can already carry the name. While the book
    // still refuses it, the name stays for the next refresh.
    if (pendingName_ && book_.Rename(camera, pendingName_->first, pendingName_->second).isEmpty())
        pendingName_.reset();
    // Taken from the spin box, so the choice survives the rows being deleted and made again.
    const std::optional<int> selected = Number();
    const auto rows = book_.Rows(camera);
    // Rebuilding and selectRow would otherwise fire itemSelectionChanged, and OnRowSelected would
    // overwrite whatever the operator is typing in the editor.
    const QSignalBlocker blocker(list_);
    list_->setRowCount(0);
    for (const PresetRow& row : rows) {
        const int at = list_->rowCount();
        list_->insertRow(at);
        auto* number =
            new QTableWidgetItem(row.number ? QString::number(*row.number) : QStringLiteral("—"));
        if (!row.number)
            number->setToolTip(tr("Номер этой предустановке даётся в окне «IP-камеры (ONVIF)»"));
        // 0 marks a row without a number; real numbers start at 1, and OnRowSelected relies on
        // that.
        number->setData(Qt::UserRole, row.number.value_or(0));
        list_->setItem(at, kNumber, number);
        list_->setItem(at, kName, new QTableWidgetItem(row.name));
        auto* picture = new QTableWidgetItem;
        if (!row.picture.isEmpty()) picture->setIcon(QIcon(QPixmap(row.picture)));
        list_->setItem(at, kPicture, picture);
        list_->setItem(
            at, kSpeed,
            new QTableWidgetItem(row.speed ? QStringLiteral("%1 %").arg(*row.speed) : QString()));
        // Selected always holds a value, so a row without a number never matches. If no row
        // matches, nothing is highlighted and the spin box keeps its number.
        if (row.number == selected) {
            list_->selectRow(at);
            list_->scrollToItem(number);
        }
    }
    const PresetCameraTraits traits = book_.TraitsOf(camera);
    speed_->setEnabled(traits.speeds);
    speed_->setToolTip(traits.speeds ? tr("0: с той скоростью, что задана у камеры")
                                     : traits.noSpeedReason);
    picture_->setEnabled(traits.pictures);
    picture_->setToolTip(traits.pictures ? tr("Снимок того, что камера видит сейчас")
                                         : traits.noPictureReason);
    note_->setText(traits.note);
    note_->setVisible(!traits.note.isEmpty());
}

void PresetsWindow::OnRowSelected() {
    const auto items = list_->selectedItems();
    // The selection can also become empty; the editor then keeps its values.
    if (items.isEmpty()) return;
    const int row = items.front()->row();
    const int number = list_->item(row, kNumber)->data(Qt::UserRole).toInt();
    if (number == 0) return;
    number_->setValue(number);
    name_->setText(list_->item(row, kName)->text());
    const QString speed = list_->item(row, kSpeed)->text();
    // "40 %" gives 40, and an empty cell gives 0, the camera's own speed. Setting the value here
    // does not call ApplySpeed, which waits for editingFinished.
    speed_->setValue(speed.isEmpty() ? 0 : speed.section(u' ', 0, 0).toInt());
}

// The spin box range keeps this within 1 to 255.
int PresetsWindow::Number() const { return number_->value(); }

void PresetsWindow::GoTo() {
    OnRowSelected();
    input_.RunAction(Action::GoToPreset, Number());
    Say(tr("Переход к предустановке %1.").arg(Number()));
}

void PresetsWindow::Store() {
    const int camera = selection_.Number();
    const int number = Number();
    const QString typed = name_->text().trimmed();
    input_.RunAction(Action::SetPreset, number);
    Say(tr("Предустановка %1 запомнена.").arg(number));
    // Nothing to save when the field is empty or repeats the known name. NameOf returns an empty
    // string for names that only say the number.
    if (typed.isEmpty() || typed == book_.NameOf(camera, number)) return;
    // A preset new to the camera has no token yet: its name waits for it.
    if (!book_.Rename(camera, number, typed).isEmpty()) pendingName_ = {number, typed};
}

void PresetsWindow::Clear() {
    const int number = Number();
    // Forget goes first because the book finds an IP camera's token through its listed presets;
    // after the clear command the preset may be gone from that list.
    book_.Forget(selection_.Number(), number);
    input_.RunAction(Action::ClearPreset, number);
    Say(tr("Предустановка %1 удалена.").arg(number));
}

void PresetsWindow::Rename() {
    // The text goes to the book as typed, even when empty; for a Pelco number an empty name
    // removes the kept one.
    const QString refused = book_.Rename(selection_.Number(), Number(), name_->text());
    Say(refused.isEmpty() ? tr("Название предустановки %1 сохранено.").arg(Number()) : refused);
}

void PresetsWindow::TakePicture() {
    const QString refused = book_.TakePicture(selection_.Number(), Number());
    // This confirms the request only. A later failure arrives through Told and replaces the
    // message; a kept picture arrives through Changed and refreshes the list.
    Say(refused.isEmpty() ? tr("Снимок предустановки %1 запрошен.").arg(Number()) : refused);
}

void PresetsWindow::ApplySpeed() {
    const int value = speed_->value();
    // 40 is passed as 40 percent, 0 as nullopt. Only a refusal is shown, since merely leaving the
    // field also gets here.
    const QString refused = book_.SetSpeed(selection_.Number(), Number(),
                                           value == 0 ? std::nullopt : std::optional(value));
    if (!refused.isEmpty()) Say(refused);
}

// One label serves all messages, so each replaces the last.
void PresetsWindow::Say(const QString& message) { message_->setText(message); }
