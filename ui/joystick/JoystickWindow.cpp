/*
 * Shows the joystick's live state next to the editors of its settings. Two flows run side by side:
 * Refresh takes a snapshot from the control and passes it to the bars and lamps, while Load and
 * Edited move settings between loaded_ and the editors. Edits reach the control only through
 * OnSave, except for the enabling switch, which acts at once. The Build methods create the rows
 * for the axes and buttons that can be set; the Show methods add bars and lamps when a device has
 * more and hide the surplus when it has fewer.
 */
#include "ui/joystick/JoystickWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "joystick/JoystickControl.h"
#include "ui/RefreshWhileShown.h"
#include "ui/joystick/AxisBar.h"
#include "ui/joystick/StickLamp.h"
#include "ui/joystick/StickStateText.h"

namespace {

// The lamp at index 17 lands in row 1, column 1.
constexpr int kLampsPerRow = 16;
// Room around a column's title in the header.
constexpr int kHeaderPadding = 16;
// The columns of the axes' grid.
enum AxisColumn { kName, kBar, kRole, kInverted, kDeadZone };

// By HatDirection: up, right, down, left, as SDL's hat bits 1, 2, 4, 8 run.
const char16_t* const kHatArrows[kHatDirections] = {u"↑", u"→", u"↓", u"←"};
// Indexed like kHatArrows. The texts are only marked here and go through tr at each use, both for
// the lamps' tooltips and for the table's row titles.
const char* const kHatNames[kHatDirections] = {
    QT_TRANSLATE_NOOP("JoystickWindow", "Крестовина вверх"),
    QT_TRANSLATE_NOOP("JoystickWindow", "Крестовина вправо"),
    QT_TRANSLATE_NOOP("JoystickWindow", "Крестовина вниз"),
    QT_TRANSLATE_NOOP("JoystickWindow", "Крестовина влево")};

// Indexes start at 0, the names shown at 1.
QString AxisName(int index) {
    return QCoreApplication::translate("JoystickWindow", "Ось %1").arg(index + 1);
}

}  // namespace

JoystickWindow::JoystickWindow(const JoystickWindowContext& context, QWidget* owner)
    : QDialog(owner, Qt::Window), context_(context) {
    new RefreshWhileShown(this, context.timers(), kRefreshEvery, [this] { Refresh(); });
    setWindowTitle(tr("Джойстик"));
    setModal(false);

    auto* top = new QHBoxLayout;
    device_ = new QLabel(this);
    device_->setObjectName(QStringLiteral("device"));
    device_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont deviceFont = device_->font();
    deviceFont.setBold(true);
    device_->setFont(deviceFont);
    top->addWidget(device_, 1);
    enabled_ = new QCheckBox(tr("Джойстик включён"), this);
    enabled_->setObjectName(QStringLiteral("enabled"));
    // Only the operator's click: showing the drive's state must not switch it again.
    connect(enabled_, &QCheckBox::clicked, this,
            [this](bool on) { context_.control.SetEnabled(on); });
    top->addWidget(enabled_);

    auto* left = new QVBoxLayout;
    left->addWidget(BuildAxes());
    left->addWidget(BuildLamps());
    left->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(BuildBindings(), 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(columns, 1);
    layout->addWidget(BuildButtons());
    // Comes last because it writes into every editor the Build calls have created.
    Load(context_.control.Settings());
}

JoystickWindow::~JoystickWindow() = default;

QWidget* JoystickWindow::BuildAxes() {
    auto* group = new QGroupBox(tr("Оси"), this);
    auto* column = new QVBoxLayout(group);
    axesGrid_ = new QGridLayout;
    axesGrid_->setColumnStretch(kBar, 1);
    axesGrid_->addWidget(new QLabel(tr("Отклонение"), group), 0, kBar, Qt::AlignHCenter);
    axesGrid_->addWidget(new QLabel(tr("Роль"), group), 0, kRole);
    axesGrid_->addWidget(new QLabel(tr("Инверсия"), group), 0, kInverted, Qt::AlignHCenter);
    axesGrid_->addWidget(new QLabel(tr("Мёртвая зона"), group), 0, kDeadZone);
    // Only kJoystickAxes axes have editors; the bars can outnumber them once a device reports more
    // axes.
    axisEditors_.reserve(kJoystickAxes);
    for (int index = 0; index < kJoystickAxes; ++index) {
        // The bar has to exist before the connection below, which captures its pointer. Row 0
        // holds the titles, so axis 0 sits in grid row 1.
        AddBarRow(index);
        AxisEditor& editor = axisEditors_.emplace_back(group, index);
        axesGrid_->addWidget(editor.RoleBox(), index + 1, kRole);
        axesGrid_->addWidget(editor.InvertedBox(), index + 1, kInverted, Qt::AlignHCenter);
        axesGrid_->addWidget(editor.DeadZoneBox(), index + 1, kDeadZone);
        // The bar shades the dead zone being edited, so the operator sees where it ends.
        connect(editor.DeadZoneBox(), &QDoubleSpinBox::valueChanged, this,
                [bar = bars_[index]](double deadZone) { bar->SetDeadZone(deadZone); });
    }
    // Until this call the grid belongs to no widget; joining the group's layout gives the labels
    // and bars their parent.
    column->addLayout(axesGrid_);

    auto* options = new QHBoxLayout;
    options->addWidget(new QLabel(tr("Кривая:"), group));
    curve_ = new QComboBox(group);
    curve_->setObjectName(QStringLiteral("curve"));
    // The enum value travels as item data, so Load and Edited do not depend on the order of the
    // items.
    curve_->addItem(tr("Линейная"), static_cast<int>(ResponseCurve::Linear));
    curve_->addItem(tr("Квадратичная"), static_cast<int>(ResponseCurve::Quadratic));
    curve_->setToolTip(tr("Квадратичная даёт точные малые скорости у центра"));
    options->addWidget(curve_);
    options->addSpacing(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 2);
    cap_ = new QCheckBox(tr("Ограничить скоростью слайдера"), group);
    cap_->setObjectName(QStringLiteral("capAtSliderSpeed"));
    options->addWidget(cap_);
    options->addStretch(1);
    column->addLayout(options);
    return group;
}

// Also runs after construction, when ShowAxes meets a device with more axes than there are bars.
// The label and the bar are appended together, so one index serves both lists.
void JoystickWindow::AddBarRow(int index) {
    // While BuildAxes runs, the grid has no parent widget yet and this is null; the group adopts
    // the widgets later. Rows added after that get the group as parent directly.
    auto* label = new QLabel(AxisName(index), axesGrid_->parentWidget());
    auto* bar = new AxisBar(axesGrid_->parentWidget());
    bar->setObjectName(QStringLiteral("axisBar%1").arg(index));
    axesGrid_->addWidget(label, index + 1, kName);
    axesGrid_->addWidget(bar, index + 1, kBar);
    axisLabels_.push_back(label);
    bars_.push_back(bar);
}

QWidget* JoystickWindow::BuildLamps() {
    auto* group = new QGroupBox(tr("Кнопки и крестовина"), this);
    auto* row = new QHBoxLayout(group);
    // Left empty here: ShowButtons adds the lamps once a snapshot tells how many buttons there
    // are.
    buttonLampsGrid_ = new QGridLayout;
    buttonLampsGrid_->setSpacing(2);
    row->addLayout(buttonLampsGrid_);
    row->addStretch(1);

    // The hat's lamps as a cross.
    auto* cross = new QGridLayout;
    cross->setSpacing(0);
    // Points are column, then row, in the order of the directions: up is column 1, row 0, and left
    // is column 0, row 1. That is why y goes first in addWidget.
    const QPoint cells[kHatDirections] = {{1, 0}, {2, 1}, {1, 2}, {0, 1}};
    for (int direction = 0; direction < kHatDirections; ++direction) {
        auto* lamp = new StickLamp(QString::fromUtf16(kHatArrows[direction]), group);
        lamp->setObjectName(QStringLiteral("hatLamp%1").arg(direction));
        lamp->setToolTip(tr(kHatNames[direction]));
        cross->addWidget(lamp, cells[direction].y(), cells[direction].x());
        hatLamps_.push_back(lamp);
    }
    row->addLayout(cross);
    return group;
}

QWidget* JoystickWindow::BuildBindings() {
    auto* group = new QGroupBox(tr("Назначения кнопок"), this);
    auto* column = new QVBoxLayout(group);
    // The hat's directions take the first rows and the buttons follow, so button 0 is in row
    // kHatDirections.
    auto* table = new QTableWidget(kHatDirections + kJoystickButtons, 2, group);
    table->setObjectName(QStringLiteral("bindings"));
    table->setHorizontalHeaderLabels({tr("Действие"), tr("Номер")});
    // The cells only hold the editors, so the table itself takes neither selection nor focus.
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setWordWrap(false);
    QStringList rows;
    hatEditors_.reserve(kHatDirections);
    buttonEditors_.reserve(kJoystickButtons);
    // setCellWidget makes the table the owner of both widgets; the BindingEditor keeps plain
    // pointers to them.
    const auto place = [table](int row, const BindingEditor& editor) {
        table->setCellWidget(row, 0, editor.ActionBox());
        table->setCellWidget(row, 1, editor.ArgumentBox());
    };
    for (int direction = 0; direction < kHatDirections; ++direction) {
        rows << tr(kHatNames[direction]);
        place(direction, hatEditors_.emplace_back(table, QStringLiteral("hat%1").arg(direction)));
    }
    for (int button = 0; button < kJoystickButtons; ++button) {
        rows << tr("Кнопка %1").arg(button + 1);
        place(kHatDirections + button,
              buttonEditors_.emplace_back(table, QStringLiteral("button%1").arg(button)));
    }
    // The titles were collected in the order the rows were filled. They must be set before the
    // minimum width is worked out below, which includes the width of this header.
    table->setVerticalHeaderLabels(rows);
    table->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // As wide as its editors at their widest; as tall as the column beside it, scrolling.
    const BindingEditor& any = buttonEditors_.front();
    // Every editor lists the same actions and the box adjusts to its contents, so one editor
    // stands for all of them.
    const int actionWidth = any.ActionBox()->sizeHint().width();
    // The wider of the widest number, which BindingEditor sets as the minimum width, and the
    // column's title with its padding.
    const int argumentWidth =
        std::max(any.ArgumentBox()->minimumWidth(),
                 fontMetrics().horizontalAdvance(tr("Номер")) + kHeaderPadding);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setColumnWidth(0, actionWidth);
    table->setColumnWidth(1, argumentWidth);
    // Adds up everything that takes horizontal room, scroll bar and frame included. The horizontal
    // scroll bar is off, so a narrower table would cut off the editors.
    table->setMinimumWidth(table->verticalHeader()->sizeHint().width() + actionWidth +
                           argumentWidth + table->verticalScrollBar()->sizeHint().width() +
                           2 * table->frameWidth());
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Ignoring the height hint keeps the many rows from stretching the window; the minimum below
    // still leaves about eight rows.
    table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    table->setMinimumHeight(table->verticalHeader()->defaultSectionSize() * 8);
    column->addWidget(table);
    return group;
}

QWidget* JoystickWindow::BuildButtons() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* defaults = new QPushButton(tr("По умолчанию"), bar);
    defaults->setObjectName(QStringLiteral("defaults"));
    defaults->setToolTip(tr("Заполнить настройки значениями по умолчанию"));
    // Only fills the editors; nothing takes effect until the user saves. The device name has no
    // editor here, so it is carried over, otherwise Load would replace it in loaded_ and the next
    // save would write the default one.
    connect(defaults, &QPushButton::clicked, this, [this] {
        JoystickSettings defaults = DefaultJoystickSettings();
        defaults.deviceName = loaded_.deviceName;
        Load(defaults);
    });
    row->addWidget(defaults);
    row->addStretch(1);
    auto* save = new QPushButton(tr("Сохранить"), bar);
    save->setObjectName(QStringLiteral("save"));
    connect(save, &QPushButton::clicked, this, &JoystickWindow::OnSave);
    row->addWidget(save);
    auto* close = new QPushButton(tr("Закрыть"), bar);
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    row->addWidget(close);
    // Enter in an editor must not save by surprise.
    for (QPushButton* button : bar->findChildren<QPushButton*>()) button->setAutoDefault(false);
    return bar;
}

// Keeps the whole structure in loaded_, since Edited starts from it and so preserves the fields
// without an editor. Setting a dead zone also updates the shading of its bar through the
// connection made in BuildAxes.
void JoystickWindow::Load(const JoystickSettings& settings) {
    loaded_ = settings;
    for (int index = 0; index < kJoystickAxes; ++index)
        axisEditors_[index].Set(settings.axes[index]);
    // A curve that is not in the list falls back to the first item, the linear one.
    curve_->setCurrentIndex(std::max(0, curve_->findData(static_cast<int>(settings.curve))));
    cap_->setChecked(settings.capAtSliderSpeed);
    for (int direction = 0; direction < kHatDirections; ++direction)
        hatEditors_[direction].Set(settings.hat[direction]);
    for (int button = 0; button < kJoystickButtons; ++button)
        buttonEditors_[button].Set(settings.buttons[button]);
}

// Overlays the editors on loaded_ without changing anything. Axes hidden because the device lacks
// them are read too, so their settings survive a save.
JoystickSettings JoystickWindow::Edited() const {
    JoystickSettings settings = loaded_;
    // The switch acts at once, so it is never an edit.
    settings.enabled = context_.control.Settings().enabled;
    for (int index = 0; index < kJoystickAxes; ++index)
        settings.axes[index] = axisEditors_[index].Get();
    settings.curve = static_cast<ResponseCurve>(curve_->currentData().toInt());
    settings.capAtSliderSpeed = cap_->isChecked();
    for (int direction = 0; direction < kHatDirections; ++direction)
        settings.hat[direction] = hatEditors_[direction].Get();
    for (int button = 0; button < kJoystickButtons; ++button)
        settings.buttons[button] = buttonEditors_[button].Get();
    return settings;
}

// Save takes no settings, so Apply has to hand them to the control first. The saved values then
// become the base for the next edit, and the window stays open.
void JoystickWindow::OnSave() {
    const JoystickSettings settings = Edited();
    context_.control.Apply(settings);
    context_.control.Save();
    loaded_ = settings;
}

void JoystickWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Edits of an earlier opening were not saved: start from what is in effect. A restore by
    // the window manager is no new opening and keeps the edits.
    if (!event->spontaneous()) Load(context_.control.Settings());
    // SDL is loaded now if no device brought it in yet, so the window can tell whether a
    // joystick can be read at all.
    context_.control.Prepare();
    // Fills the window at once instead of leaving it to the next timed refresh.
    Refresh();
}

void JoystickWindow::Refresh() {
    const StickSnapshot snapshot = context_.control.Snapshot();
    const QString device = StickStateText(snapshot, context_.control.Backend());
    // Unchanged text is left alone, so a selection made with the mouse survives the refreshes.
    if (device_->text() != device) device_->setText(device);
    // The menu's entry may have turned the drive off or on meanwhile.
    enabled_->setChecked(context_.control.Settings().enabled);
    ShowAxes(snapshot);
    ShowButtons(snapshot);
}

// A row for every axis the device has (its bar, and its editors up to the last axis that can
// be set); with no device, every row that can be set, at rest.
void JoystickWindow::ShowAxes(const StickSnapshot& snapshot) {
    // Bars are added but never removed. After a device with six axes, one with two shows the first
    // two rows and hides the others.
    const int axes = static_cast<int>(snapshot.axes.size());
    while (static_cast<int>(bars_.size()) < axes) AddBarRow(static_cast<int>(bars_.size()));
    const int shown = snapshot.present ? axes : kJoystickAxes;
    for (int index = 0; index < static_cast<int>(bars_.size()); ++index) {
        const bool visible = index < shown;
        axisLabels_[index]->setVisible(visible);
        bars_[index]->setVisible(visible);
        bars_[index]->setEnabled(snapshot.present);
        // An axis the snapshot does not report rests at 0, which also keeps the index within the
        // snapshot's list.
        bars_[index]->SetValue(index < axes ? snapshot.axes[index] : 0);
        if (index < kJoystickAxes) axisEditors_[index].SetVisible(visible);
    }
}

void JoystickWindow::ShowButtons(const StickSnapshot& snapshot) {
    const int buttons = static_cast<int>(snapshot.buttons.size());
    // New lamps are appended at the next free index, so the list's size is also the next button's
    // number less one. The loop below then shows them, as a child added to a visible window starts
    // hidden.
    while (static_cast<int>(buttonLamps_.size()) < buttons) {
        const int index = static_cast<int>(buttonLamps_.size());
        auto* lamp = new StickLamp(QString::number(index + 1), buttonLampsGrid_->parentWidget());
        lamp->setObjectName(QStringLiteral("buttonLamp%1").arg(index));
        lamp->setToolTip(tr("Кнопка %1").arg(index + 1));
        buttonLampsGrid_->addWidget(lamp, index / kLampsPerRow, index % kLampsPerRow);
        buttonLamps_.push_back(lamp);
    }
    for (int index = 0; index < static_cast<int>(buttonLamps_.size()); ++index) {
        buttonLamps_[index]->setVisible(index < buttons);
        // The bound is tested first, so a lamp left over from a device with more buttons goes dark
        // without reading past the snapshot's end.
        buttonLamps_[index]->SetLit(index < buttons && snapshot.buttons[index]);
    }
    for (int direction = 0; direction < kHatDirections; ++direction) {
        hatLamps_[direction]->setEnabled(snapshot.present);
        // Each direction has its own bit, so diagonals light two lamps: a hat value of 3 is bits 1
        // and 2, up and right.
        hatLamps_[direction]->SetLit((snapshot.hat & (1 << direction)) != 0);
    }
}
