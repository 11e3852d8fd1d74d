/*
 * Edits one camera table entry as a form: Show spreads an entry over the fields, and Entry reads
 * them back into a new one. The chosen protocol decides which rows are visible, and the link
 * choice which of two pages is in front. Nothing is checked against the table or saved here; that
 * is left to the owner. Several lists are read by position, so their items' order is part of the
 * conversion in both directions.
 */
#include "ui/cameras/TableCameraEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <algorithm>

#include "model/InetText.h"
#include "ui/cameras/ViscaEntryEditor.h"

namespace {

// Each rate is also stored as its item's data, which Show searches and Entry reads. Show's
// fallback counts on 9600 being at index 2.
constexpr int kRates[] = {2400, 4800, 9600, 57600};
// The items of the link list and the pages of the stack are both added in this order, so one index
// serves the two.
enum LinkPage { kSerialPage, kUdpPage };
constexpr int kViscaKind = 2;  // the kinds' list: Pelco D, Pelco P, VISCA

template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace

TableCameraEditor::TableCameraEditor(QWidget* parent) : QWidget(parent) {
    number_ = Named(new QSpinBox(this), "tableNumber");
    number_->setRange(kTableFirstNumber, kTableLastNumber);
    name_ = Named(new QLineEdit(this), "tableName");
    kind_ = Named(new QComboBox(this), "tableKind");
    kind_->addItems(
        {QStringLiteral("Pelco D"), QStringLiteral("Pelco P"), QStringLiteral("VISCA")});
    linkKind_ = Named(new QComboBox(this), "tableLink");
    linkKind_->addItems({tr("Последовательный порт"), QStringLiteral("UDP")});

    auto* serial = new QWidget(this);
    auto* serialForm = new QFormLayout(serial);
    serialForm->setContentsMargins(0, 0, 0, 0);
    port_ = Named(new QLineEdit(serial), "tablePort");
    port_->setPlaceholderText(tr("COM3 или /dev/ttyUSB1"));
    rate_ = Named(new QComboBox(serial), "tableRate");
    for (const int rate : kRates) rate_->addItem(QString::number(rate), rate);
    rts_ = Named(new QCheckBox(tr("RTS переключает RS-485 на передачу"), serial), "tableRts");
    serialForm->addRow(tr("Порт:"), port_);
    serialForm->addRow(tr("Скорость, бит/с:"), rate_);
    serialForm->addRow(QString(), rts_);

    auto* udp = new QWidget(this);
    auto* udpForm = new QFormLayout(udp);
    udpForm->setContentsMargins(0, 0, 0, 0);
    udpAddress_ = Named(new QLineEdit(udp), "tableUdpAddress");
    udpAddress_->setPlaceholderText(QStringLiteral("192.168.0.10"));
    udpPort_ = Named(new QSpinBox(udp), "tableUdpPort");
    udpPort_->setRange(1, 65535);
    udpForm->addRow(tr("Адрес:"), udpAddress_);
    udpForm->addRow(tr("Порт UDP:"), udpPort_);

    links_ = new QStackedWidget(this);
    links_->addWidget(serial);
    links_->addWidget(udp);
    connect(linkKind_, &QComboBox::currentIndexChanged, links_, &QStackedWidget::setCurrentIndex);

    wireAddress_ = Named(new QSpinBox(this), "tableWireAddress");
    wireAddress_->setRange(kWireAddressFirst, kWireAddressLast);
    // While the two are linked, the wire address moves with the number. Setting it runs the
    // handler below, which finds them equal and keeps the link.
    connect(number_, &QSpinBox::valueChanged, this, [this](int number) {
        if (wireFollowsNumber_) wireAddress_->setValue(number);
    });
    // The link is worked out anew at each change: with number 5, typing wire address 9 parts them
    // and a later number 6 leaves 9 alone; typing 6 there links them again.
    connect(wireAddress_, &QSpinBox::valueChanged, this,
            [this](int wire) { wireFollowsNumber_ = wire == number_->value(); });

    // A dome whose watchdog ends a drive no command renewed gets the frame again while held.
    renew_ = Named(new QSpinBox(this), "tableRenew");
    renew_->setRange(0, kMaxRenewSeconds);
    renew_->setSuffix(tr(" с"));
    // A spin box shows this text in place of its minimum, here 0, so the suffix is not seen with
    // it.
    renew_->setSpecialValueText(tr("0 — никогда"));
    stopMethod_ = Named(new QComboBox(this), "tableStopMethod");
    // The index is cast to and from StopMethod, so these items have to keep the order of that
    // enum's values.
    stopMethod_->addItems({tr("стоп протокола"), tr("движение с нулевой скоростью"), tr("оба")});
    checkStop_ = Named(new QCheckBox(tr("проверять остановку запросом положения (Pelco D)"), this),
                       "tableCheckStop");
    visca_ = new ViscaEntryEditor(this);

    auto* form = new QFormLayout(this);
    form_ = form;
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("Номер:"), number_);
    form->addRow(tr("Имя:"), name_);
    form->addRow(tr("Протокол:"), kind_);
    form->addRow(tr("Связь:"), linkKind_);
    form->addRow(links_);
    form->addRow(tr("Адрес на линии:"), wireAddress_);
    form->addRow(tr("повторять команду движения:"), renew_);
    form->addRow(tr("Остановка:"), stopMethod_);
    form->addRow(QString(), checkStop_);
    form->addRow(visca_);
    connect(kind_, &QComboBox::currentIndexChanged, this, &TableCameraEditor::KindChosen);
    // The list got its first index before the signal was connected, so the rows are set once by
    // hand.
    KindChosen(kind_->currentIndex());

    // The link's rows sit in forms of their own: one label width for all, so the fields line up
    // in either language.
    const QList<QLabel*> labels = findChildren<QLabel*>();
    int widest = 0;
    for (const QLabel* label : labels) widest = std::max(widest, label->sizeHint().width());
    for (QLabel* label : labels) label->setMinimumWidth(widest);
}

// Hides rows without clearing them, so switching to VISCA and back keeps the values typed for
// Pelco.
void TableCameraEditor::KindChosen(int index) {
    const bool visca = index == kViscaKind;
    form_->setRowVisible(linkKind_, !visca);
    form_->setRowVisible(links_, !visca);
    form_->setRowVisible(wireAddress_, !visca);
    form_->setRowVisible(visca_, visca);
    // A VISCA camera's stop is its protocol's own, sent at once and waited for.
    form_->setRowVisible(renew_, !visca);
    form_->setRowVisible(stopMethod_, !visca);
    form_->setRowVisible(checkStop_, !visca);
}

// The order matters: the link flag is set first, then the number, and the wire address near the
// end, so the entry's own address has the last word.
void TableCameraEditor::Show(const CameraEntry& entry) {
    // Cannot be left to the handlers, since a spin box signals only a real change. Going from
    // number 3 with address 9 to 9 with 9, the address does not change and the flag would stay
    // false.
    wireFollowsNumber_ = entry.wireAddress == entry.number;
    number_->setValue(entry.number);
    name_->setText(QString::fromStdString(entry.name));
    kind_->setCurrentIndex(entry.kind == CameraKind::Visca    ? kViscaKind
                           : entry.kind == CameraKind::PelcoP ? 1
                                                              : 0);
    visca_->Show(entry);
    if (const auto* udp = std::get_if<UdpLineConfig>(&entry.link)) {
        linkKind_->setCurrentIndex(kUdpPage);
        // Address 0 stands for none and is shown as an empty field; Entry turns an empty field
        // back into 0.
        udpAddress_->setText(udp->address == 0 ? QString()
                                               : QString::fromStdString(InetNtoa(udp->address)));
        udpPort_->setValue(udp->port);
    } else {
        const auto& serial = std::get<SerialLineConfig>(entry.link);
        linkKind_->setCurrentIndex(kSerialPage);
        port_->setText(QString::fromStdString(serial.port));
        const int rate = rate_->findData(serial.baudRate);
        // findData gives -1 for a rate not in the list; 9600 is shown then, and saving would store
        // it.
        rate_->setCurrentIndex(rate < 0 ? 2 : rate);
        rts_->setChecked(serial.rtsDirection);
    }
    wireAddress_->setValue(entry.wireAddress);
    renew_->setValue(entry.hold.renewSeconds);
    stopMethod_->setCurrentIndex(static_cast<int>(entry.hold.stopMethod));
    checkStop_->setChecked(entry.hold.checkStop);
}

// Builds the entry from the fields as they stand, hidden rows included. A bad value is passed on
// for the owner's check to refuse.
CameraEntry TableCameraEditor::Entry() const {
    CameraEntry entry;
    entry.number = number_->value();
    entry.name = name_->text().trimmed().toStdString();
    // VISCA passes through here as Pelco D for the moment; its own branch below corrects the kind.
    entry.kind = kind_->currentIndex() == 1 ? CameraKind::PelcoP : CameraKind::PelcoD;
    if (linkKind_->currentIndex() == kUdpPage) {
        const QString address = udpAddress_->text().trimmed();
        const uint32_t parsed = address.isEmpty() ? 0 : InetAddr(address.toStdString());
        // Text that is no address reads as none, and is refused as such.
        entry.link = UdpLineConfig{parsed == 0xFFFFFFFFu ? 0 : parsed,
                                   static_cast<uint16_t>(udpPort_->value())};
    } else {
        entry.link = SerialLineConfig{port_->text().trimmed().toStdString(),
                                      rate_->currentData().toInt(), rts_->isChecked()};
    }
    entry.wireAddress = wireAddress_->value();
    if (kind_->currentIndex() == kViscaKind) {
        entry.kind = CameraKind::Visca;
        // Comes after the common link and wire address are set, so that the VISCA editor works on
        // an entry already filled with them.
        visca_->Fill(entry);
    }
    entry.hold.renewSeconds = renew_->value();
    entry.hold.stopMethod = static_cast<StopMethod>(stopMethod_->currentIndex());
    entry.hold.checkStop = checkStop_->isChecked();
    return entry;
}

void TableCameraEditor::FocusNumber() {
    number_->setFocus();
    // With the old number selected, the first digit typed replaces it.
    number_->selectAll();
}
