/*
 * Edits the VISCA part of a camera entry: Show spreads an entry over the widgets and Fill writes
 * the widgets back into an entry. The transport list steers the rest, since each change of it goes
 * through TransportChosen, which decides which rows are visible, which camera addresses are
 * allowed and whether the network port moves to a new default. List positions double as stored
 * values, so the order of the items has to match the enum and the index tests in Show and Fill.
 * All network transports, TCP included, keep their host and port in a UdpLineConfig; the serial
 * one uses a SerialLineConfig.
 */
#include "ui/cameras/ViscaEntryEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "model/InetText.h"

namespace {

// Hands the widget back with its own type, so that creating, naming and storing it fit in one
// expression.
template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A spin box for a top speed that shows and accepts hexadecimal: a value of 24 reads as 0x18.
// Values outside 1 to kViscaTopSpeedLast are clamped by the box.
QSpinBox* HexSpin(QWidget* parent, const char* name) {
    auto* spin = Named(new QSpinBox(parent), name);
    spin->setRange(1, kViscaTopSpeedLast);
    spin->setDisplayIntegerBase(16);
    spin->setPrefix(QStringLiteral("0x"));
    return spin;
}

// Takes the position in the transport list, which is the enum's numeric value.
bool IsSerial(int transport) {
    return static_cast<ViscaTransport>(transport) == ViscaTransport::Serial;
}

}  // namespace

ViscaEntryEditor::ViscaEntryEditor(QWidget* parent) : QWidget(parent) {
    // The items stand in the order of ViscaTransport's values, because the index is cast straight
    // to the enum and back. A new transport needs its item at the matching position.
    transport_ = Named(new QComboBox(this), "viscaTransport");
    transport_->addItems({tr("VISCA по IP (с заголовком)"), tr("VISCA по UDP без заголовка"),
                          tr("VISCA по TCP без заголовка"), tr("Последовательный порт")});

    host_ = Named(new QLineEdit(this), "viscaHost");
    host_->setPlaceholderText(QStringLiteral("192.168.0.10"));
    ipPort_ = Named(new QSpinBox(this), "viscaIpPort");
    ipPort_->setRange(1, 65535);
    replies52381_ =
        Named(new QCheckBox(tr("Ответы на порт 52381 (для камер, что шлют только туда)"), this),
              "viscaReplies52381");
    port_ = Named(new QLineEdit(this), "viscaPort");
    port_->setPlaceholderText(tr("COM3 или /dev/ttyUSB1"));
    rate_ = Named(new QComboBox(this), "viscaRate");
    // The rate is also stored as item data, which is what Show searches and Fill reads; the text
    // is only for display.
    for (const int rate : {9600, 38400}) rate_->addItem(QString::number(rate), rate);

    address_ = Named(new QSpinBox(this), "viscaAddress");
    sequence_ = Named(new QComboBox(this), "viscaSequence");
    // Index 1 means the number is always zero; Show and Fill both rely on that position.
    sequence_->addItems({tr("счётчик"), tr("всегда 0")});
    topPan_ = HexSpin(this, "viscaTopPan");
    topTilt_ = HexSpin(this, "viscaTopTilt");
    invertPan_ = Named(new QCheckBox(tr("Обратная панорама"), this), "viscaInvertPan");
    invertTilt_ = Named(new QCheckBox(tr("Обратный наклон"), this), "viscaInvertTilt");
    firstPreset_ = Named(new QComboBox(this), "viscaFirstPreset");
    firstPreset_->addItems(
        {tr("0 (предустановка N — память N)"), tr("1 (предустановка N — память N−1)")});
    presetCount_ = Named(new QSpinBox(this), "viscaPresetCount");
    presetCount_->setRange(1, kViscaPresetCountLast);

    // Both port rows carry the same label, but only one is visible at a time: the number for a
    // network transport, the device name for a serial line.
    auto* form = new QFormLayout(this);
    form_ = form;
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("Связь:"), transport_);
    form->addRow(tr("Адрес:"), host_);
    form->addRow(tr("Порт:"), ipPort_);
    form->addRow(QString(), replies52381_);
    form->addRow(tr("Порт:"), port_);
    form->addRow(tr("Скорость, бит/с:"), rate_);
    form->addRow(tr("Адрес камеры:"), address_);
    form->addRow(tr("Номера посылок:"), sequence_);
    form->addRow(tr("Наибольшая скорость панорамы:"), topPan_);
    form->addRow(tr("Наибольшая скорость наклона:"), topTilt_);
    form->addRow(QString(), invertPan_);
    form->addRow(QString(), invertTilt_);
    form->addRow(tr("Первая предустановка камеры:"), firstPreset_);
    form->addRow(tr("Предустановок у камеры:"), presetCount_);

    // Connected only once every widget and the form exist, since the slot touches them. The Show
    // call that follows brings the rows and ranges in line with a default entry.
    connect(transport_, &QComboBox::currentIndexChanged, this, &ViscaEntryEditor::TransportChosen);
    Show({});
}

// The transport's own rows; a port still at the old transport's default takes the new one's.
void ViscaEntryEditor::TransportChosen(int index) {
    const bool serial = IsSerial(index);
    form_->setRowVisible(host_, !serial);
    form_->setRowVisible(ipPort_, !serial);
    form_->setRowVisible(replies52381_,
                         !serial && static_cast<ViscaTransport>(index) != ViscaTransport::RawTcp);
    form_->setRowVisible(port_, serial);
    form_->setRowVisible(rate_, serial);
    // A network transport pins the address to 1. The spin box clamps at once, so an address of 3
    // on a serial line becomes 1 on a switch to IP and stays 1 after switching back.
    address_->setRange(1, serial ? kViscaSerialAddressLast : 1);
    const auto old = static_cast<ViscaTransport>(shownTransport_);
    // A port the user typed differs from the old default and is kept. Choosing the serial line
    // leaves the hidden port untouched.
    if (!IsSerial(index) && ipPort_->value() == ViscaDefaultPort(old))
        ipPort_->setValue(ViscaDefaultPort(static_cast<ViscaTransport>(index)));
    shownTransport_ = index;
}

void ViscaEntryEditor::Show(const CameraEntry& entry) {
    const ViscaEntrySettings& v = entry.visca;
    const int transport = static_cast<int>(v.transport);
    // Set before the list moves, so TransportChosen compares the port with this entry's own
    // default, not with that of the entry shown before.
    shownTransport_ = transport;
    transport_->setCurrentIndex(transport);
    // Called directly because the list signals only a change of index, and this entry may have the
    // same transport as the last one. It must come before the address is set, as it sets the range
    // that would clamp it.
    TransportChosen(transport);
    if (const auto* udp = std::get_if<UdpLineConfig>(&entry.link)) {
        // Address 0 means none and shows as an empty field; port 0 is replaced by the transport's
        // default.
        host_->setText(udp->address == 0 ? QString()
                                         : QString::fromStdString(InetNtoa(udp->address)));
        ipPort_->setValue(udp->port == 0 ? ViscaDefaultPort(v.transport) : udp->port);
    } else {
        const auto& serial = std::get<SerialLineConfig>(entry.link);
        port_->setText(QString::fromStdString(serial.port));
        // A rate missing from the list falls back to the first one: 19200 shows as 9600, and Fill
        // would then store 9600.
        const int rate = rate_->findData(serial.baudRate);
        rate_->setCurrentIndex(rate < 0 ? 0 : rate);
        // A serial link has no network port, so the hidden field gets a default in case the user
        // switches to a network transport; a serial transport borrows that of IpHeader.
        ipPort_->setValue(ViscaDefaultPort(
            v.transport == ViscaTransport::Serial ? ViscaTransport::IpHeader : v.transport));
    }
    address_->setValue(entry.wireAddress);
    sequence_->setCurrentIndex(v.sequenceAlwaysZero ? 1 : 0);
    topPan_->setValue(v.topPan);
    topTilt_->setValue(v.topTilt);
    invertPan_->setChecked(v.invertPan);
    invertTilt_->setChecked(v.invertTilt);
    firstPreset_->setCurrentIndex(v.firstPreset == 0 ? 0 : 1);
    presetCount_->setValue(v.presetCount);
    replies52381_->setChecked(v.repliesOn52381);
}

// Overwrites only the fields edited here, so the caller's other values in the entry survive.
void ViscaEntryEditor::Fill(CameraEntry& entry) const {
    ViscaEntrySettings& v = entry.visca;
    v.transport = static_cast<ViscaTransport>(transport_->currentIndex());
    if (v.transport == ViscaTransport::Serial) {
        entry.link = SerialLineConfig{port_->text().trimmed().toStdString(),
                                      rate_->currentData().toInt(), false};
    } else {
        const QString host = host_->text().trimmed();
        const uint32_t parsed = host.isEmpty() ? 0 : InetAddr(host.toStdString());
        // Text that is no address reads as none, and is refused as such.
        entry.link = UdpLineConfig{parsed == 0xFFFFFFFFu ? 0 : parsed,
                                   static_cast<uint16_t>(ipPort_->value())};
    }
    entry.wireAddress = address_->value();
    v.sequenceAlwaysZero = sequence_->currentIndex() == 1;
    v.topPan = topPan_->value();
    v.topTilt = topTilt_->value();
    v.invertPan = invertPan_->isChecked();
    v.invertTilt = invertTilt_->isChecked();
    v.firstPreset = firstPreset_->currentIndex() == 0 ? 0 : 1;
    v.presetCount = presetCount_->value();
    // Raw TCP stores the flag as off but leaves the box ticked, so going back to UDP before the
    // next Fill brings the choice back.
    v.repliesOn52381 = v.transport != ViscaTransport::RawTcp && replies52381_->isChecked();
}
