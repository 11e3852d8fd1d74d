/*
 * Shows the cameras of IpCameraControl in a list, edits one of them and displays its state or the
 * result of a trial connection. The window keeps no list of its own: saving and removing copy the
 * control's list, change the copy and hand it back whole through Commit. Two fields steer the
 * right column: edited_ holds the number of the listed camera in the editor, and showingCheck_
 * tells that a check is shown instead of that camera's state. CameraChanged and CheckChanged bring
 * news back. Rebuilding the list blocks its signals, so that it does not pass for a selection by
 * the operator.
 */
#include "ui/onvif/IpCamerasWindow.h"

#include <QColor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/onvif/CameraAddress.h"
#include "ui/onvif/CameraEditor.h"
#include "ui/onvif/CameraSearch.h"
#include "ui/onvif/CertificateBox.h"
#include "ui/onvif/DetailTexts.h"
#include "ui/onvif/OfferText.h"
#include "ui/onvif/SessionStateTexts.h"

namespace {

// The values are the column indexes of the table, so their order must match the captions and the
// column count set in BuildList.
enum ListColumn { kNumber, kName, kAddress, kState };

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // In a dialog an auto-default button is pressed by Enter, even while the focus is in a text
    // field; this turns that off.
    button->setAutoDefault(false);
    return button;
}

QLabel* Label(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The edits with the pin of the listed camera: a new address is another device, whose
// certificate is confirmed anew.
IpCamera WithPin(IpCamera camera, const IpCamera* listed) {
    // The addresses are compared as exact text, so another spelling of the same device drops the
    // pin too. A new name or number keeps it, and a camera not yet listed has none.
    camera.fingerprint =
        listed != nullptr && listed->address == camera.address ? listed->fingerprint : QByteArray();
    return camera;
}

}  // namespace

IpCamerasWindow::IpCamerasWindow(const IpCamerasWindowContext& context, QWidget* owner)
    : QDialog(owner, Qt::Window), cameras_(context.cameras), beforeChange_(context.beforeChange) {
    setWindowTitle(tr("IP-камеры (ONVIF)"));
    setModal(false);

    passwordTrouble_ = Label("passwordTrouble", this);
    passwordTrouble_->setStyleSheet(QStringLiteral("color: #b71c1c;"));

    auto* left = new QVBoxLayout;
    left->addWidget(BuildList(), 3);
    search_ = new CameraSearch(cameras_, this);
    // The picked device becomes a new, unsaved camera with its address and name filled in; the
    // focus goes to the number, which is only a proposal. The editor is created further down, but
    // the lambda reads it only when it runs.
    connect(search_, &CameraSearch::Picked, this, [this](const FoundCamera& found) {
        StartNew(found.address, found.name);
        editor_->FocusNumber();
    });
    left->addWidget(search_, 2);

    auto* right = new QVBoxLayout;
    editor_ = new CameraEditor(this);
    connect(editor_, &CameraEditor::NumberEdited, this, &IpCamerasWindow::ShowNumberCheck);
    connect(editor_, &CameraEditor::Submitted, this, &IpCamerasWindow::OnSave);
    right->addWidget(editor_);
    message_ = Label("editorMessage", this);
    right->addWidget(message_);
    auto* editButtons = new QHBoxLayout;
    QPushButton* check = Button(tr("Проверить"), "check", this);
    connect(check, &QPushButton::clicked, this, &IpCamerasWindow::OnCheck);
    editButtons->addWidget(check);
    editButtons->addStretch(1);
    QPushButton* save = Button(tr("Сохранить"), "save", this);
    connect(save, &QPushButton::clicked, this, &IpCamerasWindow::OnSave);
    editButtons->addWidget(save);
    right->addLayout(editButtons);
    right->addWidget(BuildState());
    certificate_ = new CertificateBox(this);
    connect(certificate_, &CertificateBox::Trusted, this, [this](const QByteArray& fingerprint) {
        // A pin belongs to a listed number, so a camera not yet saved has nowhere to keep it.
        if (edited_) cameras_.TrustCertificate(*edited_, fingerprint);
    });
    right->addWidget(certificate_);
    right->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    QPushButton* close = Button(tr("Закрыть"), "close", this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(passwordTrouble_);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);

    connect(&cameras_, &IpCameraControl::CameraChanged, this, &IpCamerasWindow::OnCameraChanged);
    connect(&cameras_, &IpCameraControl::CheckChanged, this, &IpCamerasWindow::OnCheckChanged);
    // These two calls come last because they use the widgets built above: the first fills the
    // list, the second puts an empty camera in the editor.
    Refresh();
    StartNew();
}

QWidget* IpCamerasWindow::BuildList() {
    auto* group = new QGroupBox(tr("Камеры"), this);
    list_ = new QTableWidget(0, 4, group);
    list_->setObjectName(QStringLiteral("cameras"));
    list_->setHorizontalHeaderLabels({tr("Номер"), tr("Имя"), tr("Адрес"), tr("Состояние")});
    QHeaderView* header = list_->horizontalHeader();
    header->setSectionResizeMode(kNumber, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kName, QHeaderView::Stretch);
    header->setSectionResizeMode(kAddress, QHeaderView::Stretch);
    header->setSectionResizeMode(kState, QHeaderView::ResizeToContents);
    // A narrow list scrolls rather than squeeze a stretched column below its caption.
    header->setMinimumSectionSize(fontMetrics().horizontalAdvance(tr("Адрес")) +
                                  2 * style()->pixelMetric(QStyle::PM_HeaderMargin));
    list_->verticalHeader()->hide();
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(list_, &QTableWidget::itemSelectionChanged, this, &IpCamerasWindow::OnSelected);

    auto* buttons = new QHBoxLayout;
    QPushButton* add = Button(tr("Добавить"), "add", group);
    add->setToolTip(tr("Новая камера со свободным номером"));
    // The lambda is needed because default arguments are not available through a member pointer;
    // it calls StartNew with both texts empty.
    connect(add, &QPushButton::clicked, this, [this] { StartNew(); });
    buttons->addWidget(add);
    remove_ = Button(tr("Удалить"), "remove", group);
    connect(remove_, &QPushButton::clicked, this, &IpCamerasWindow::OnRemove);
    buttons->addWidget(remove_);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(group);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    return group;
}

QWidget* IpCamerasWindow::BuildState() {
    auto* group = new QGroupBox(tr("Связь и возможности"), this);
    state_ = Label("state", group);
    offer_ = Label("offer", group);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(state_);
    layout->addWidget(offer_);
    return group;
}

void IpCamerasWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // While the operator looks at the list, a camera that fails is tried again by itself.
    cameras_.SetWindowShown(true);
    // The notice about passwords is brought up to date only by Refresh; the CameraChanged signal
    // just refills the list and the state.
    Refresh();
    // With nothing listed the search comes first.
    if (cameras_.Cameras().empty()) search_->FocusAddress();
}

void IpCamerasWindow::hideEvent(QHideEvent* event) {
    cameras_.SetWindowShown(false);
    QDialog::hideEvent(event);
}

void IpCamerasWindow::Refresh() {
    const bool kept = cameras_.PasswordsKept();
    passwordTrouble_->setVisible(!kept);
    if (!kept)
        passwordTrouble_->setText(
            tr("Пароли камер нельзя сохранить на этом компьютере: %1. Введённый "
               "пароль действует до закрытия панели.")
                .arg(DetailText(cameras_.PasswordTrouble())));
    FillList();
    // While a check is shown its result stays, and with a new camera in the editor there is no
    // listed state to show.
    if (edited_ && !showingCheck_) ShowListedState();
}

void IpCamerasWindow::FillList() {
    // Clearing and reselecting rows would otherwise fire itemSelectionChanged, and OnSelected
    // would reload the editor. Since each CameraChanged comes through here, the operator's typing
    // would be lost whenever some camera changed its state.
    const QSignalBlocker quiet(list_);
    const std::vector<IpCamera>& cameras = cameras_.Cameras();
    list_->clearSelection();
    list_->setRowCount(static_cast<int>(cameras.size()));
    for (int row = 0; row < list_->rowCount(); ++row) {
        const IpCamera& camera = cameras[static_cast<size_t>(row)];
        const onvif::SessionStatus status = cameras_.StatusOf(camera.number);
        auto* number = new QTableWidgetItem(QString::number(camera.number));
        // The number is also kept as data, so OnSelected reads it back without parsing the shown
        // text.
        number->setData(Qt::UserRole, camera.number);
        number->setTextAlignment(Qt::AlignCenter);
        list_->setItem(row, kNumber, number);
        list_->setItem(row, kName, new QTableWidgetItem(camera.name));
        list_->setItem(row, kAddress, new QTableWidgetItem(camera.address));
        auto* state = new QTableWidgetItem(SessionStateText(status.state));
        state->setToolTip(SessionStatusTip(status));
        const QString colour = ToneColour(ToneOf(status.state));
        // The neutral tone has no colour, which leaves the cell with the ordinary text colour.
        if (!colour.isEmpty()) state->setForeground(QColor(colour));
        list_->setItem(row, kState, state);
        // An empty edited_ equals no number, so no row is selected while a new camera is being
        // entered.
        if (edited_ == camera.number) list_->selectRow(row);
    }
    remove_->setEnabled(edited_.has_value());
}

// The result points into the control's own list, or is null when the number is not listed. It must
// not be used after Commit, which replaces that list.
const IpCamera* IpCamerasWindow::Listed(int number) const {
    const std::vector<IpCamera>& cameras = cameras_.Cameras();
    const auto found = std::find_if(cameras.begin(), cameras.end(),
                                    [number](const IpCamera& c) { return c.number == number; });
    return found == cameras.end() ? nullptr : &*found;
}

// Tries the numbers upwards, both ends included, so gaps are filled first: with the first, second
// and fourth numbers taken, it gives the third.
std::optional<int> IpCamerasWindow::FirstFreeNumber() const {
    for (int number = kFirstDeviceNumber; number <= kLastDeviceNumber; ++number)
        if (Listed(number) == nullptr) return number;
    return std::nullopt;
}

void IpCamerasWindow::OnSelected() {
    const QList<QTableWidgetItem*> chosen = list_->selectedItems();
    // An emptied selection leaves the editor as it is.
    if (chosen.isEmpty()) return;
    // The first chosen item may lie in any column, so only its row is used and the number is read
    // from the number column.
    const int number = list_->item(chosen.first()->row(), kNumber)->data(Qt::UserRole).toInt();
    const IpCamera* camera = Listed(number);
    if (camera == nullptr) return;
    edited_ = number;
    // Leaves the check display, so a result that arrives later is dropped by OnCheckChanged.
    showingCheck_ = false;
    editor_->Load(*camera);
    if (const std::optional<onvif::CameraOffer> offer = cameras_.OfferOf(number))
        editor_->ShowOffer(*offer);
    remove_->setEnabled(true);
    Say({}, false);
    ShowListedState();
}

void IpCamerasWindow::StartNew(const QString& address, const QString& name) {
    // With no edited number, OnSave adds the camera instead of replacing a listed one.
    edited_.reset();
    showingCheck_ = false;
    {
        const QSignalBlocker quiet(list_);
        list_->clearSelection();
    }
    remove_->setEnabled(false);
    const std::optional<int> free = FirstFreeNumber();
    IpCamera camera;
    // When all numbers are taken the first one is filled in anyway; OnSave refuses it, since
    // another camera holds it.
    camera.number = free.value_or(kFirstDeviceNumber);
    camera.name = name;
    camera.address = address;
    editor_->Load(camera);
    if (free)
        Say(tr("Новая камера: заполните поля, «Проверить», затем «Сохранить»."), false);
    else
        Say(tr("Все номера %1…%2 уже заняты камерами.")
                .arg(kFirstDeviceNumber)
                .arg(kLastDeviceNumber),
            true);
    state_->setText(tr("Камера ещё не проверена."));
    offer_->clear();
    certificate_->hide();
}

void IpCamerasWindow::ShowNumberCheck(int number) {
    const IpCamera* holder = Listed(number);
    // The edited camera's own number is no conflict. While camera 3 is edited, typing a listed 5
    // gives the red message and typing 3 again clears it.
    if (holder != nullptr && edited_ != number)
        Say(tr("Номер %1 уже занят камерой «%2».")
                .arg(number)
                .arg(holder->name.isEmpty() ? holder->address : holder->name),
            true);
    else
        Say({}, false);
}

void IpCamerasWindow::Say(const QString& message, bool refused) {
    message_->setStyleSheet(refused ? QStringLiteral("color: #b71c1c;") : QString());
    message_->setText(message);
    // An empty message hides the label, so it takes no room in the column.
    message_->setVisible(!message.isEmpty());
}

// Checks number and address first and changes nothing when either is refused. The number the
// camera had before the edits finds the entry to replace, so a camera can be renumbered without
// leaving its old entry behind.
void IpCamerasWindow::OnSave() {
    const IpCamera* original = edited_ ? Listed(*edited_) : nullptr;
    const IpCamera camera = WithPin(editor_->Edited(), original);
    const IpCamera* holder = Listed(camera.number);
    // Both pointers lead into the same list, so equal ones mean the number is still held by the
    // edited camera itself.
    if (holder != nullptr && holder != original) return ShowNumberCheck(camera.number);
    if (!IsCameraAddress(camera.address))
        return Say(tr("Адрес не подходит: нужен узел[:порт], http://… или https://…"), true);
    std::vector<IpCamera> cameras = cameras_.Cameras();
    if (original != nullptr)
        cameras[static_cast<size_t>(original - cameras_.Cameras().data())] = camera;
    else
        cameras.push_back(camera);
    std::sort(cameras.begin(), cameras.end(),
              [](const IpCamera& a, const IpCamera& b) { return a.number < b.number; });
    const QString password = editor_->TypedPassword();
    // Set before Commit, so that a CameraChanged arriving during it already finds the new number
    // and selects the right row.
    edited_ = camera.number;
    Commit(cameras);
    // An empty password field means no change: the password is set only when one was typed, and
    // after the list already holds the camera's number.
    if (!password.isEmpty()) cameras_.SetPassword(camera.number, password);
    editor_->ClearPassword();
    FillList();
    Say(tr("Сохранено."), false);
}

void IpCamerasWindow::OnRemove() {
    if (!edited_) return;
    const int number = *edited_;
    std::vector<IpCamera> cameras = cameras_.Cameras();
    std::erase_if(cameras, [number](const IpCamera& c) { return c.number == number; });
    // Cleared before Commit, so that a change signal during it does not ask for the state of the
    // removed camera.
    edited_.reset();
    Commit(cameras);
    FillList();
    StartNew();
    // Comes after StartNew, which puts its own hint in the same label.
    Say(tr("Камера %1 удалена.").arg(number), false);
}

void IpCamerasWindow::Commit(const std::vector<IpCamera>& cameras) {
    // Calling an empty std::function throws, hence the test. The listener must hear the new list
    // while the cameras still work by the old one.
    if (beforeChange_) beforeChange_(cameras);
    cameras_.SetCameras(cameras);
}

void IpCamerasWindow::OnCheck() {
    // Tries the fields as typed without saving them; the known pin goes along while the address is
    // unchanged.
    const IpCamera camera = WithPin(editor_->Edited(), edited_ ? Listed(*edited_) : nullptr);
    if (!IsCameraAddress(camera.address))
        return Say(tr("Адрес не подходит: нужен узел[:порт], http://… или https://…"), true);
    Say({}, false);
    // Set before Check is called, as OnCheckChanged ignores results while it is false.
    showingCheck_ = true;
    state_->setText(tr("Проверка: подключение…"));
    offer_->clear();
    certificate_->hide();
    cameras_.Check(camera, editor_->TypedPassword());
}

void IpCamerasWindow::OnCheckChanged(const onvif::SessionStatus& status,
                                     const onvif::CameraOffer& offer) {
    // The operator has since selected a camera or begun a new one, so the result no longer
    // concerns what is shown.
    if (!showingCheck_) return;
    // An offer without profiles counts as none yet: the editor keeps its choices and the label
    // shows the placeholder.
    const bool offered = !offer.profiles.empty();
    if (offered) editor_->ShowOffer(offer);
    ShowState(status, offered ? std::optional(offer) : std::nullopt);
}

void IpCamerasWindow::OnCameraChanged(int number) {
    FillList();
    // The list follows every camera, but the state only the edited one, and not over a check.
    if (edited_ == number && !showingCheck_) ShowListedState();
}

// Needs edited_ to hold a number, as it is read here without a test; the callers make sure of it.
void IpCamerasWindow::ShowListedState() {
    ShowState(cameras_.StatusOf(*edited_), cameras_.OfferOf(*edited_));
}

void IpCamerasWindow::ShowState(const onvif::SessionStatus& status,
                                const std::optional<onvif::CameraOffer>& offer) {
    const QString colour = ToneColour(ToneOf(status.state));
    const QString stateText = SessionStateText(status.state).toHtmlEscaped();
    QString text = showingCheck_ ? tr("Проверка: ") : tr("Состояние: ");
    text += colour.isEmpty()
                ? QStringLiteral("<b>%1</b>").arg(stateText)
                : QStringLiteral("<b style=\"color:%1\">%2</b>").arg(colour, stateText);
    // The label receives HTML, so the detail is escaped: a "<" in a camera's answer would
    // otherwise be read as a tag.
    if (!status.detail.trimmed().isEmpty())
        text += QStringLiteral("<br>") + DetailText(status.detail.trimmed()).toHtmlEscaped();
    state_->setText(text);
    offer_->setText(offer ? OfferText(*offer)
                          : tr("Что умеет камера, будет видно после подключения."));
    // Only the listed camera's certificate can be pinned: a check of another address showed
    // a certificate that camera does not have.
    const IpCamera* listed = edited_ ? Listed(*edited_) : nullptr;
    // Without a check the state is the listed camera's own, so being listed is enough. During a
    // check the typed address must equal the listed one.
    const bool canTrust =
        listed != nullptr && (!showingCheck_ || editor_->Edited().address == listed->address);
    certificate_->Show(status, listed ? listed->fingerprint : QByteArray(), canTrust);
}
