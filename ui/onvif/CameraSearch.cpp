/*
 * Runs a camera search and lists the answers. Start empties the list and asks the camera control
 * to look; its Found signals arrive in Add, which drops repeats and appends a row, and
 * FindFinished arrives in Finish, which lets the operator search again. The table and found_ run
 * in step: row N shows found_[N], and double click, Enter and the row's button all rely on that to
 * emit Picked.
 */
#include "ui/onvif/CameraSearch.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
enum FoundColumn { kFoundName, kFoundAddress, kFoundAdd };
}  // namespace

CameraSearch::CameraSearch(IpCameraControl& cameras, QWidget* parent)
    : QGroupBox(tr("Поиск камер"), parent), cameras_(cameras) {
    auto* row = new QHBoxLayout;
    host_ = new QLineEdit(this);
    host_->setObjectName(QStringLiteral("findHost"));
    host_->setPlaceholderText(tr("адрес для прямого запроса (необязательно)"));
    connect(host_, &QLineEdit::returnPressed, this, [this] {
        // Enter in the field still works while the button is disabled, so the running search is
        // checked here.
        if (!searching_) Start();
    });
    row->addWidget(host_, 1);
    find_ = new QPushButton(tr("Найти"), this);
    find_->setObjectName(QStringLiteral("find"));
    // An auto-default button in a dialog would also be pressed by Enter meant for another widget.
    find_->setAutoDefault(false);
    connect(find_, &QPushButton::clicked, this, &CameraSearch::Start);
    row->addWidget(find_);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("findState"));
    row->addWidget(state_);

    table_ = new QTableWidget(0, 3, this);
    table_->setObjectName(QStringLiteral("found"));
    table_->setHorizontalHeaderLabels({tr("Имя"), tr("Адрес"), QString()});
    table_->horizontalHeader()->setSectionResizeMode(kFoundName, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(kFoundAddress, QHeaderView::Stretch);
    // The column holds a button, which the header does not measure.
    table_->horizontalHeader()->setSectionResizeMode(kFoundAdd, QHeaderView::Fixed);
    table_->setColumnWidth(kFoundAdd, QPushButton(tr("Добавить")).sizeHint().width());
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setMinimumHeight(fontMetrics().height() * 5);
    connect(table_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { emit Picked(found_.at(row)); });
    table_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(table_, 1);

    connect(&cameras_, &IpCameraControl::Found, this, &CameraSearch::Add);
    connect(&cameras_, &IpCameraControl::FindFinished, this, &CameraSearch::Finish);
}

void CameraSearch::FocusAddress() { host_->setFocus(Qt::OtherFocusReason); }

bool CameraSearch::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the table handle the event as usual, arrow keys included.
    if (watched != table_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int row = table_->currentRow();
    // currentRow is -1 when no row is current, so this check must come before the row is used as
    // an index.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || row < 0) return false;
    // Taken here, so the dialog does not see the Enter too.
    emit Picked(found_.at(static_cast<size_t>(row)));
    return true;
}

void CameraSearch::Start() {
    // Cleared together with the rows, as a row number is an index into this vector.
    found_.clear();
    table_->setRowCount(0);
    // Set before Find is called: if the search ended within that call, Finish would otherwise
    // ignore it and the button would stay disabled.
    searching_ = true;
    find_->setEnabled(false);
    state_->setText(tr("Поиск…"));
    cameras_.Find(host_->text().trimmed());
}

void CameraSearch::Add(const FoundCamera& camera) {
    // Multicast and the direct request can both bring the same camera.
    const bool known = std::any_of(found_.begin(), found_.end(), [&](const FoundCamera& f) {
        // The endpoint identifies a device even when it answers from two addresses. An answer
        // without one can be compared by address only.
        return !camera.endpoint.isEmpty() ? f.endpoint == camera.endpoint
                                          : f.address == camera.address;
    });
    if (known) return;
    found_.push_back(camera);
    // The row count before the insert is the new row's number: the third camera gets row 2 and
    // sits at found_[2].
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, kFoundName, new QTableWidgetItem(camera.name));
    table_->setItem(row, kFoundAddress, new QTableWidgetItem(camera.address));
    auto* add = new QPushButton(tr("Добавить"), table_);
    add->setObjectName(QStringLiteral("addFound%1").arg(row));
    add->setAutoDefault(false);
    // The row number is captured by value and stays right because rows are only appended or
    // cleared together. Sorting the table or removing a single row would make the button pick
    // another camera.
    connect(add, &QPushButton::clicked, this, [this, row] { emit Picked(found_.at(row)); });
    table_->setCellWidget(row, kFoundAdd, add);
}

void CameraSearch::Finish() {
    // The control can report the end of a search this box did not start.
    if (!searching_) return;
    searching_ = false;
    find_->setEnabled(true);
    // Counts the cameras kept, after repeats were dropped.
    state_->setText(tr("Найдено: %1").arg(found_.size()));
}
