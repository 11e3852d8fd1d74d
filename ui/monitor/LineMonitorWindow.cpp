/*
 * Shows the traffic recorded by the line tap and asks the camera for its position. While the
 * window is shown, Drain moves batches from the tap into rows_ and offers each event to position_;
 * ShowChange then brings the table and the counts up to date. IP cameras do not pass through the
 * tap: their signals add rows and positions directly. Showing the window turns the tap and the
 * signals on, hiding it turns them off and stops the timers, and the rows stay for the next
 * opening.
 */
#include "ui/monitor/LineMonitorWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "ipcam/IpCameraControl.h"
#include "model/AppSettings.h"
#include "model/ControlSession.h"
#include "platform/OneShotTimer.h"
#include "protocol/CameraRoutes.h"
#include "protocol/Dispatcher.h"
#include "protocol/Inbound.h"
#include "protocol/LineTap.h"
#include "ui/RefreshWhileShown.h"
#include "ui/monitor/MonitorTableModel.h"

namespace {

constexpr int kMaxDeviceNumber = 255;

bool PelcoPChosen(const AppSettings& settings) {
    return ProtocolOf(settings) == FrameProtocol::PelcoP;
}

}  // namespace

// The watch and the answer wait need a timer each: a watch tick may start an answer wait and then
// arms itself again, so a shared timer would cancel one with the other.
LineMonitorWindow::LineMonitorWindow(const LineMonitorContext& context, QWidget* owner)
    : QDialog(owner, Qt::Window),
      context_(context),
      drain_(new RefreshWhileShown(this, context.timers(), kDrainEvery, [this] { Drain(); })),
      watchTimer_(context.timers()),
      answerTimer_(context.timers()),
      model_(new MonitorTableModel(rows_, QTimeZone::systemTimeZone(), this)) {
    setWindowTitle(tr("Монитор линии"));
    setModal(false);

    repliesLabel_ = new QLabel(this);
    repliesLabel_->setObjectName(QStringLiteral("replies"));
    repliesLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    positionLabel_ = new QLabel(this);
    positionLabel_->setObjectName(QStringLiteral("position"));
    positionLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("rows"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    // The last column takes the remaining width, which is why the meaning gets no sample below.
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);
    const QFontMetrics metrics = table_->fontMetrics();
    // Each column as wide as the widest of its samples.
    const auto fit = [&](int column, std::initializer_list<QString> samples) {
        int widest = 0;
        for (const QString& sample : samples)
            widest = std::max(widest, metrics.horizontalAdvance(sample));
        table_->setColumnWidth(column, widest + 16);
    };
    fit(MonitorTableModel::Time, {QStringLiteral("00:00:00.000")});
    fit(MonitorTableModel::Direction, {tr("принято и передано")});
    fit(MonitorTableModel::Link, {QStringLiteral("COM10 → 255.255.255.255:65535"),
                                  tr("IP-камера 64 (255.255.255.255:65535)")});
    fit(MonitorTableModel::Protocol, {tr("Протокол")});
    // A Pelco P frame, or one of an IP camera's longer operations.
    fit(MonitorTableModel::Bytes,
        {QStringLiteral("FF FF FF FF FF FF FF FF"), QStringLiteral("GetConfigurationOptions")});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(repliesLabel_);
    layout->addWidget(positionLabel_);
    layout->addWidget(BuildControls());
    layout->addWidget(table_, 1);
    // Stays empty until the first ShowChange writes the counts.
    countsLabel_ = new QLabel(this);
    countsLabel_->setObjectName(QStringLiteral("counts"));
    layout->addWidget(countsLabel_);

    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &LineMonitorWindow::OnCopy);
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &LineMonitorWindow::OnSave);
    // Not the button's own shortcut: that clicks only after its 100 ms press animation.
    auto* query = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // The shortcut belongs to the window and fires whatever the button's state, so that state is
    // checked here.
    connect(query, &QShortcut::activated, this, [this] {
        if (position_button_->isEnabled()) OnPosition();
    });

    // Sized from the font, 150 letters by 30 text heights, so the window grows with the system's
    // text size.
    resize(metrics.horizontalAdvance(QLatin1Char('x')) * 150, metrics.height() * 30);
    // Both calls write to the labels and buttons made above, so they have to come last.
    UpdateHeader();
    UpdatePositionAvailability();
}

// Needed although hideEvent does the same: if the window is destroyed while shown, a hide event
// sent from a base class's destructor no longer reaches this class's override.
LineMonitorWindow::~LineMonitorWindow() { context_.tap.SetEnabled(false); }

QWidget* LineMonitorWindow::BuildControls() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);

    row->addWidget(new QLabel(tr("Камера:"), bar));
    cameraFilter_ = new QSpinBox(bar);
    cameraFilter_->setObjectName(QStringLiteral("cameraFilter"));
    // 0 is the lowest value, and Qt shows the special text in its place, so "все" is simply the
    // number 0 in the filter.
    cameraFilter_->setRange(0, kMaxDeviceNumber);
    cameraFilter_->setSpecialValueText(tr("все"));
    row->addWidget(cameraFilter_);

    row->addWidget(new QLabel(tr("Направление:"), bar));
    directionFilter_ = new QComboBox(bar);
    directionFilter_->setObjectName(QStringLiteral("directionFilter"));
    // The enumerator travels as item data, so OnFilterChanged depends neither on the order of the
    // items nor on their translated text.
    directionFilter_->addItem(tr("Все"), int(DirectionFilter::All));
    directionFilter_->addItem(tr("Отправленные"), int(DirectionFilter::Sent));
    directionFilter_->addItem(tr("Принятые"), int(DirectionFilter::Received));
    row->addWidget(directionFilter_);
    // Connected after the items are added: the first addItem moves the index from -1 to 0 and
    // would otherwise run OnFilterChanged in the middle of construction.
    connect(cameraFilter_, &QSpinBox::valueChanged, this, &LineMonitorWindow::OnFilterChanged);
    connect(directionFilter_, &QComboBox::currentIndexChanged, this,
            &LineMonitorWindow::OnFilterChanged);

    pause_ = new QPushButton(tr("Пауза"), bar);
    pause_->setObjectName(QStringLiteral("pause"));
    pause_->setCheckable(true);
    connect(pause_, &QPushButton::toggled, this, &LineMonitorWindow::OnPause);
    row->addWidget(pause_);

    auto* clear = new QPushButton(tr("Очистить"), bar);
    clear->setObjectName(QStringLiteral("clear"));
    connect(clear, &QPushButton::clicked, this, &LineMonitorWindow::OnClear);
    row->addWidget(clear);
    row->addStretch(1);

    position_button_ = new QPushButton(tr("Положение"), bar);
    position_button_->setObjectName(QStringLiteral("positionQuery"));
    connect(position_button_, &QPushButton::clicked, this, &LineMonitorWindow::OnPosition);
    row->addWidget(position_button_);

    watch_ = new QCheckBox(tr("Следить"), bar);
    watch_->setObjectName(QStringLiteral("watch"));
    connect(watch_, &QCheckBox::toggled, this, &LineMonitorWindow::OnWatch);
    row->addWidget(watch_);

    // The window's own buttons must not take Enter, nor look like its default.
    for (QPushButton* button : bar->findChildren<QPushButton*>()) button->setAutoDefault(false);
    return bar;
}

void LineMonitorWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Rows from before this opening were not queued; the table keeps what it had.
    context_.tap.SetEnabled(true);
    // The chosen camera or the protocol may have changed while the window was hidden and nothing
    // refreshed the buttons.
    UpdatePositionAvailability();
    ListenToIpCameras();
    // The check mark survives hiding but its timer does not, so the watch is started again here.
    if (watch_->isChecked()) ScheduleWatch();
}

void LineMonitorWindow::hideEvent(QHideEvent* event) {
    context_.tap.SetEnabled(false);
    StopListening();
    watchTimer_->Stop();
    answerTimer_->Stop();
    // The wait has to end together with its timer. If position_ still counted as waiting, the next
    // OnPosition would return before starting answerTimer_, and nothing would end that wait.
    position_.WaitOver();
    QDialog::hideEvent(event);
}

// Runs on the periodic refresh, at the end of an answer wait and before an IP camera's row is
// added, so it must cope with an empty batch.
void LineMonitorWindow::Drain() {
    const LineTapBatch batch = context_.tap.Drain();
    bool answered = false;
    // The |= does not short-circuit, so position_ sees each event of the batch even after one has
    // already counted as an answer.
    for (const LineEvent& event : batch.events) answered |= position_.Take(event);
    if (answered) positionLabel_->setText(position_.Text());
    // A batch with no events but some dropped still goes through, because the dropped count on
    // screen has changed.
    if (!batch.events.empty() || batch.dropped != 0) ShowChange(rows_.Add(batch));
    // Done even without new rows: the session's camera and the settings can change while the line
    // is silent.
    UpdateHeader();
    UpdatePositionAvailability();
}

void LineMonitorWindow::ShowChange(const ShownChange& change) {
    QScrollBar* bar = table_->verticalScrollBar();
    // Follow the newest row only while the operator looks at the bottom.
    const bool atBottom = bar->value() == bar->maximum();
    // The scroll bar has to be read before this call: new rows raise its maximum, and a view that
    // was at the bottom would no longer look so.
    model_->Apply(change);
    if (atBottom && change.addedAtBottom > 0) table_->scrollToBottom();
    QString counts = tr("Строк: %1   отброшено: %2").arg(rows_.Counted()).arg(rows_.Dropped());
    if (rows_.Paused()) counts += tr("   задержано паузой: %1").arg(rows_.HeldBack());
    // Only where the system tells, and only once it has dropped any.
    if (rows_.SystemDropped() > 0)
        counts += tr("   система отбросила датаграмм: %1").arg(rows_.SystemDropped());
    countsLabel_->setText(counts);
}

// The device number is set before the replies are read, so the text belongs to the camera now
// chosen. The label is written only when the text differs, as this runs on each drain.
void LineMonitorWindow::UpdateHeader() {
    header_.SetDeviceNumber(context_.session.deviceAddress);
    header_.Update(context_.replies);
    const QString text = tr("Ответы камеры: ") + header_.Text();
    if (repliesLabel_->text() != text) repliesLabel_->setText(text);
}

// Without IP camera support the answer is no, which callers can use without testing the pointer
// themselves.
bool LineMonitorWindow::DeviceIsIpCamera() const {
    if (context_.ipCameras == nullptr) return false;
    return std::ranges::any_of(context_.ipCameras->Cameras(), [this](const IpCamera& camera) {
        return camera.number == context_.session.deviceAddress;
    });
}

// The camera's route says whether it reads its position back (an IP camera answers GetStatus
// whatever the Pelco dialect, Pelco P has no query).
bool LineMonitorWindow::PositionQueryAvailable() const {
    // With a route table the route alone decides. Without one, a dialect other than Pelco P will
    // do, and under Pelco P the chosen device has to be an IP camera.
    if (context_.routes != nullptr)
        return context_.routes->RouteOf(context_.session.deviceAddress).can.positionReadBack;
    return !PelcoPChosen(context_.settings) || DeviceIsIpCamera();
}

void LineMonitorWindow::UpdatePositionAvailability() {
    const bool available = PositionQueryAvailable();
    // Called on each drain, so it leaves the widgets alone unless the answer has changed. The
    // button's own state serves as the remembered value, and the check box is switched along with
    // it.
    if (position_button_->isEnabled() == available) return;
    const QString why = available ? tr("Запросить панораму, наклон и зум камеры (F5)")
                                  : tr("в Pelco P нет стандартного запроса положения");
    position_button_->setEnabled(available);
    watch_->setEnabled(available);
    position_button_->setToolTip(why);
    watch_->setToolTip(why);
}

void LineMonitorWindow::OnFilterChanged() {
    // The filter goes into rows_ before the model is reset, so the view reloads from the new
    // selection of rows. A filter change also returns the view to the newest row.
    rows_.SetFilter({cameraFilter_->value(),
                     static_cast<DirectionFilter>(directionFilter_->currentData().toInt())});
    model_->Reset();
    table_->scrollToBottom();
}

// The change that pausing or resuming returns takes the same way as a drained batch, so the table
// and the held-back count follow at once.
void LineMonitorWindow::OnPause(bool paused) { ShowChange(rows_.SetPaused(paused)); }

void LineMonitorWindow::OnClear() {
    rows_.Clear();
    model_->Reset();
    // An empty change moves no rows; it is passed to rewrite the counts after the clearing.
    ShowChange({});
}

void LineMonitorWindow::OnCopy() {
    std::vector<size_t> selected;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        selected.push_back(static_cast<size_t>(index.row()));
    // With nothing selected the clipboard keeps what it had.
    if (selected.empty()) return;
    // Qt does not promise the selected rows in table order, so rows picked as 7, 2, 5 are copied
    // as 2, 5, 7.
    std::ranges::sort(selected);
    QApplication::clipboard()->setText(rows_.RowsText(selected));
}

void LineMonitorWindow::OnSave() {
    const QString path = context_.askSavePath(this);
    // An empty path means that the operator cancelled, so no message is shown.
    if (path.isEmpty()) return;
    QString error;
    if (!rows_.Save(path, error))
        QMessageBox::warning(this, windowTitle(),
                             tr("Не удалось сохранить %1: %2").arg(path, error));
}

void LineMonitorWindow::OnPosition() {
    if (!PositionQueryAvailable()) return;
    // Repeated queries do not put the end of a running wait off.
    const bool waiting = position_.Waiting();
    // The old waiting state has to be read before this call, which begins a wait. The question is
    // noted before the query is sent, so that an answer finds position_ ready for it.
    position_.Asked(context_.session.deviceAddress);
    context_.dispatcher.QueryPosition();
    if (waiting) return;
    answerTimer_->Start(kAnswerWait, [this] {
        // Whatever came before the wait ended is still in the tap.
        Drain();
        // The wait is closed after the last drain and the text is read after that, so the label
        // shows the final result, including parts that were never answered.
        position_.WaitOver();
        positionLabel_->setText(position_.Text());
    });
}

// Ticking the box in a hidden window starts no timer; showEvent does that when the window opens.
void LineMonitorWindow::OnWatch(bool on) {
    if (on && isVisible()) {
        ScheduleWatch();
    } else {
        watchTimer_->Stop();
    }
}

// A pair's pause runs synchronously on the UI thread (the dispatcher's sleeper), so this timer
// cannot fire between the two frames of a pair.
void LineMonitorWindow::ScheduleWatch() {
    // An IP camera is not reached over the serial line, so it gets the network interval even when
    // a serial port is chosen. The choice is made anew at each arming, so a changed setting counts
    // from the next tick.
    const bool serial = SerialIsChosen(context_.settings) && !DeviceIsIpCamera();
    watchTimer_->Start(serial ? kWatchSerial : kWatchNetwork, [this] {
        // A held motion is left alone: its frames matter more than where it has got to.
        if (context_.session.motionState == 0 && PositionQueryAvailable()) OnPosition();
        // Armed again even when the query was skipped, so the watch resumes by itself once the
        // motion stops or the query becomes available.
        ScheduleWatch();
    });
}

void LineMonitorWindow::ListenToIpCameras() {
    IpCameraControl* cameras = context_.ipCameras;
    // Existing connections mean that the window already listens; connecting again would add two
    // rows for each exchange.
    if (cameras == nullptr || !ipConnections_.empty()) return;
    // A change told while the monitor was closed makes no row at the next opening.
    knownStates_.clear();
    for (const IpCamera& camera : cameras->Cameras()) {
        const onvif::SessionStatus status = cameras->StatusOf(camera.number);
        knownStates_[camera.number] = {status.state, status.detail};
    }
    ipConnections_ = {
        connect(cameras, &IpCameraControl::Exchanged, this, &LineMonitorWindow::OnExchanged),
        connect(cameras, &IpCameraControl::CameraChanged, this,
                &LineMonitorWindow::OnCameraChanged),
        connect(cameras, &IpCameraControl::PositionRead, this, &LineMonitorWindow::OnPositionRead)};
}

// Emptying the list matters as much as disconnecting: ListenToIpCameras takes a non-empty one as a
// sign that it has nothing to do.
void LineMonitorWindow::StopListening() {
    for (const QMetaObject::Connection& connection : ipConnections_) disconnect(connection);
    ipConnections_.clear();
}

// Reads ipCameras without a null check, as the slots that call it are connected only when the
// pointer is set. A camera no longer in the list gives an empty address.
QString LineMonitorWindow::AddressOf(int number) const {
    for (const IpCamera& camera : context_.ipCameras->Cameras()) {
        if (camera.number == number) return camera.address;
    }
    return {};
}

void LineMonitorWindow::AddOnvifRow(const OnvifRow& row) {
    // Line events still waiting in the tap happened before this row, so they are taken in first to
    // keep the table in order of time.
    Drain();
    ShowChange(rows_.Add(row));
}

void LineMonitorWindow::OnExchanged(int number, const onvif::SessionEvent& event) {
    AddOnvifRow(ExchangeRow(LineTap::SystemNow(), number, AddressOf(number), event));
}

void LineMonitorWindow::OnCameraChanged(int number) {
    const onvif::SessionStatus status = context_.ipCameras->StatusOf(number);
    auto& known = knownStates_[number];
    // The signal may come without a change in what the row would say; the same state with the same
    // detail adds nothing. Otherwise the new pair is stored before the row is added, to be
    // compared with the next signal.
    if (known == std::pair(status.state, status.detail)) return;
    known = {status.state, status.detail};
    AddOnvifRow(StateRow(LineTap::SystemNow(), number, AddressOf(number), status));
}

void LineMonitorWindow::OnPositionRead(int number, const onvif::PtzStatus& status) {
    // An IP camera's position arrives as a signal, not as a tapped line event, so it is handed to
    // position_ here. The label changes only if position_ accepts it for the number given.
    if (position_.Take(number, status)) positionLabel_->setText(position_.Text());
}
