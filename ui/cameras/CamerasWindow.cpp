/*
 * Shows the table's cameras and the IP cameras in one list, and edits the table's entries below
 * it. A selected row loads the editor; saving checks the entry, builds a new table, stores it in
 * the profile and applies it to the routes. The routes' observer and the IP cameras' signal
 * rebuild the list. The number of the entry being edited ties these steps together: it picks the
 * entry to replace and the row to reselect, so it has to change after a commit, not before.
 */
#include "ui/cameras/CamerasWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/CameraTableStore.h"
#include "ipcam/IpCameraChange.h"
#include "ipcam/IpCameraControl.h"
#include "protocol/CameraRouter.h"
#include "protocol/Dispatcher.h"
#include "protocol/TableChange.h"
#include "ui/cameras/CameraTableTexts.h"
#include "ui/cameras/TableCameraEditor.h"
#include "ui/onvif/IpCamerasWindow.h"
#include "ui/onvif/SessionStateTexts.h"

namespace {

// The header labels and the cells given to SetRow follow this order; kColumns is the count and
// stays last.
enum ListColumn { kNumber, kName, kKind, kLink, kState, kColumns };
// These are tab indexes, so they have to match the order in which the constructor adds the tabs.
enum KindPage { kTablePage, kOnvifPage };
// A row's table entry number, or -number for an IP camera.
constexpr int kRowRole = Qt::UserRole;

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // In a dialog, Enter in a field presses an auto-default button; switched off, Enter while
    // typing does not save or remove a camera.
    button->setAutoDefault(false);
    return button;
}

// The key goes into each cell of the row, so OnSelected can read it from whichever selected item
// comes first.
void SetRow(QTableWidget* list, int row, const QStringList& cells, int key, bool bad) {
    for (int column = 0; column < kColumns; ++column) {
        auto* item = new QTableWidgetItem(cells.value(column));
        item->setData(kRowRole, key);
        if (bad && column == kState) item->setForeground(QColor(ToneColour(StateTone::Bad)));
        list->setItem(row, column, item);
    }
}

}  // namespace

CamerasWindow::CamerasWindow(const CamerasContext& context, QWidget* owner)
    : QDialog(owner, Qt::Window), context_(context) {
    setWindowTitle(tr("Камеры"));
    setModal(false);

    list_ = new QTableWidget(0, kColumns, this);
    list_->setObjectName(QStringLiteral("allCameras"));
    list_->setHorizontalHeaderLabels(
        {tr("Номер"), tr("Имя"), tr("Протокол"), tr("Линия"), tr("Состояние")});
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->setWordWrap(false);
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setMinimumHeight(170);
    connect(list_, &QTableWidget::itemSelectionChanged, this, &CamerasWindow::OnSelected);

    kinds_ = new QTabWidget(this);
    kinds_->setObjectName(QStringLiteral("kinds"));
    kinds_->addTab(BuildTablePage(), tr("Pelco и VISCA"));
    if (context_.ipCameras != nullptr) {
        // A number whose route the new list changes is stopped first if it moves: a Pelco
        // camera becoming an IP camera, an IP camera taken off or changed.
        const auto stopChanged = [this](const std::vector<IpCamera>& cameras) {
            // Compares the list still in force with the coming one, so it has to run before the
            // new list is put in place.
            context_.dispatcher.StopMoving(
                IpCameraNumbersChangedBy(context_.ipCameras->Cameras(), cameras));
        };
        onvif_ = new IpCamerasWindow({*context_.ipCameras, stopChanged}, kinds_);
        // Takes away the dialog's window flag, so that it lies inside the tab instead of opening
        // as a window of its own.
        onvif_->setWindowFlags(Qt::Widget);
        // Escape in the page closes this window; the page itself stays in place.
        connect(onvif_, &QDialog::rejected, this, [this] {
            // A rejected dialog hides itself; unless shown again, the tab would be empty the next
            // time this window opens.
            onvif_->setVisible(true);
            reject();
        });
        kinds_->addTab(onvif_, QStringLiteral("ONVIF"));
        connect(context_.ipCameras, &IpCameraControl::CameraChanged, this, &CamerasWindow::Refresh);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(kinds_, 0);
    observer_ = context_.routes.Observe([this] { Refresh(); });
    resize(820, 720);
    // Needs the editor, the label and the remove button, which BuildTablePage has made by now.
    StartNew();
    Refresh();
}

// The observer's lambda holds this window's pointer, so the routes must drop it before the window
// is gone.
CamerasWindow::~CamerasWindow() { context_.routes.Forget(observer_); }

QWidget* CamerasWindow::BuildTablePage() {
    auto* page = new QWidget(this);
    editor_ = new TableCameraEditor(page);
    message_ = new QLabel(page);
    message_->setObjectName(QStringLiteral("cameraMessage"));
    message_->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    QPushButton* add = Button(tr("Новая"), "newCamera", page);
    connect(add, &QPushButton::clicked, this, &CamerasWindow::StartNew);
    remove_ = Button(tr("Удалить"), "removeCamera", page);
    connect(remove_, &QPushButton::clicked, this, &CamerasWindow::OnRemove);
    QPushButton* save = Button(tr("Сохранить"), "saveCamera", page);
    connect(save, &QPushButton::clicked, this, &CamerasWindow::OnSave);
    buttons->addWidget(add);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(editor_);
    layout->addWidget(message_);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return page;
}

void CamerasWindow::ShowOnvif() {
    if (onvif_ != nullptr) kinds_->setCurrentIndex(kOnvifPage);
}

// Rebuilds the list from nothing, table entries first and IP cameras after them, without touching
// the editor's fields.
void CamerasWindow::Refresh() {
    // Emptying the list and reselecting a row would otherwise run OnSelected, which loads the
    // stored entry and wipes what the operator has typed but not saved.
    const QSignalBlocker quiet(list_);
    list_->setRowCount(0);
    const CameraTable& table = context_.routes.Table();
    for (const CameraEntry& entry : table.entries) {
        const CameraRoute route = context_.routes.RouteOf(static_cast<uint8_t>(entry.number));
        const int row = list_->rowCount();
        list_->insertRow(row);
        SetRow(list_, row,
               {QString::number(entry.number), QString::fromStdString(entry.name),
                KindText(entry.kind), LinkConfigText(entry.link), TableStateText(route)},
               entry.number, TableStateIsBad(route));
        // With no entry being edited the optional equals no number, and no row is selected.
        if (edited_ == entry.number) list_->selectRow(row);
    }
    if (context_.ipCameras == nullptr) return;
    for (const IpCamera& camera : context_.ipCameras->Cameras()) {
        const onvif::SessionStatus status = context_.ipCameras->StatusOf(camera.number);
        const int row = list_->rowCount();
        list_->insertRow(row);
        // The key is negated because a table entry and an IP camera may share a number: table
        // camera 7 has key 7, IP camera 7 has key -7.
        SetRow(list_, row,
               {QString::number(camera.number), camera.name, KindText(CameraKind::Onvif),
                camera.address, SessionStateText(status.state)},
               -camera.number, ToneOf(status.state) == StateTone::Bad);
    }
    remove_->setEnabled(edited_.has_value());
}

void CamerasWindow::OnSelected() {
    const QList<QTableWidgetItem*> selected = list_->selectedItems();
    // Clearing the selection, as StartNew does, also lands here and must leave the editor alone.
    if (selected.isEmpty()) return;
    const int key = selected.front()->data(kRowRole).toInt();
    if (key < 0) {
        ShowOnvif();
        return;
    }
    if (const CameraEntry* entry = context_.routes.Table().Find(key)) {
        edited_ = key;
        editor_->Show(*entry);
        kinds_->setCurrentIndex(kTablePage);
        remove_->setEnabled(true);
        Say({}, false);
    }
}

// Offers the lowest free number: with 1, 2 and 4 in the table it is 3. The search stops at the
// last number even if that is taken, and leaves the verdict to the check on saving.
void CamerasWindow::StartNew() {
    edited_.reset();
    int number = kTableFirstNumber;
    while (number < kTableLastNumber && context_.routes.Table().Find(number) != nullptr) ++number;
    // The wire address starts equal to the number, which makes the editor keep the two together
    // until the operator parts them.
    editor_->Show({number, {}, CameraKind::PelcoD, SerialLineConfig{}, number, {}, {}});
    remove_->setEnabled(false);
    list_->clearSelection();
    Say({}, false);
}

// The entry is removed under its old number and added under its new one, so renumbering leaves no
// copy behind: 5 changed to 2 in 1, 5, 9 gives 1, 2, 9. For a new entry nothing matches and
// nothing is removed.
CameraTable CamerasWindow::Apply(const CameraTable& table, const CameraEntry& entry) const {
    CameraTable next = table;
    std::erase_if(next.entries, [this](const CameraEntry& e) { return e.number == edited_; });
    next.entries.push_back(entry);
    std::ranges::sort(next.entries, {}, &CameraEntry::number);
    return next;
}

void CamerasWindow::OnSave() {
    const CameraEntry entry = editor_->Entry();
    const CameraTable& table = context_.routes.Table();
    // Without the entry being edited, so its own number is not taken.
    CameraTable others = table;
    std::erase_if(others.entries, [this](const CameraEntry& e) { return e.number == edited_; });
    // A refusal leaves before the commit: profile, routes and the typed fields stay as they were.
    if (const auto refusal = RefusalOf(others, entry, std::nullopt, context_.serialNames())) {
        Say(RefusalText(*refusal, entry.number), true);
        return;
    }
    Commit(Apply(table, entry));
    // Set after the commit, since Apply had to find the entry by its old number. From here a
    // second save replaces this entry instead of adding another.
    edited_ = entry.number;
    // Asked after the commit, so the route reflects the saved entry. An entry overridden by an IP
    // camera is still saved, but the message shows red.
    const CameraRoute route = context_.routes.RouteOf(static_cast<uint8_t>(entry.number));
    Say(route.tableEntryIgnored
            ? tr("Сохранено. Номер %1 занят IP-камерой (ONVIF): эта запись не используется, "
                 "пока IP-камера в списке")
                  .arg(entry.number)
            : tr("Сохранено"),
        route.tableEntryIgnored);
    Refresh();
}

void CamerasWindow::OnRemove() {
    if (!edited_) return;
    CameraTable table = context_.routes.Table();
    std::erase_if(table.entries, [this](const CameraEntry& e) { return e.number == edited_; });
    Commit(std::move(table));
    // Follows the commit, so the number just freed can be offered again. It also clears the
    // message, which is why the confirmation is said after it.
    StartNew();
    Say(tr("Камера удалена"), false);
    Refresh();
}

// The profile is written first because the second call takes the table by move and leaves nothing
// dependable to save.
void CamerasWindow::Commit(CameraTable table) {
    SaveCameraTable(table, context_.profile);
    ApplyCameraTable(context_.dispatcher, context_.routes, std::move(table));
}

void CamerasWindow::Say(const QString& message, bool refused) {
    message_->setText(message);
    // An empty style sheet brings back the normal colour after a refusal.
    message_->setStyleSheet(refused ? QStringLiteral("color: %1;").arg(ToneColour(StateTone::Bad))
                                    : QString());
}
