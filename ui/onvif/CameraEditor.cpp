/*
 * Edits a working copy of one camera. Load keeps the whole camera in loaded_ and fills the fields;
 * ShowOffer may come later, when the camera has answered, and refills the profile list and the
 * preset table without losing choices; Edited lays the fields over loaded_, so whatever the form
 * does not show passes through unchanged. The typed password stays outside that copy and is
 * fetched and cleared by calls of its own.
 */
#include "ui/onvif/CameraEditor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace {

// Zero lies below this range on purpose: in the table it stands for "no number given".
constexpr int kFirstPresetNumber = 1;
constexpr int kLastPresetNumber = 255;
// The order must match the header labels set in the constructor.
enum PresetColumn { kPresetName, kPresetNumber };

// A preset named "1".."255" is reached by that number already and needs none.
bool NamedByNumber(const QString& name) {
    // toInt clears the flag for empty text, words and overflow. " 12 " counts as a number, while
    // "0" and "256" do not, being out of range, and so get a row in the table.
    bool isNumber = false;
    const int number = name.trimmed().toInt(&isNumber);
    return isNumber && number >= kFirstPresetNumber && number <= kLastPresetNumber;
}

// The form must already be installed on a widget, since the field takes that widget as its parent.
QLineEdit* AddField(QFormLayout* form, const QString& label, const char* name) {
    auto* field = new QLineEdit(form->parentWidget());
    field->setObjectName(QLatin1String(name));
    form->addRow(label, field);
    return field;
}

}  // namespace

CameraEditor::CameraEditor(QWidget* parent) : QGroupBox(tr("Камера"), parent) {
    auto* form = new QFormLayout(this);
    number_ = new QSpinBox(this);
    number_->setObjectName(QStringLiteral("number"));
    number_->setRange(kFirstDeviceNumber, kLastDeviceNumber);
    number_->setToolTip(tr("Номер устройства, которым панель выбирает эту камеру"));
    form->addRow(tr("Номер уст-ва:"), number_);
    // valueChanged also fires for setValue from code, which is why Load blocks it.
    connect(number_, &QSpinBox::valueChanged, this, &CameraEditor::NumberEdited);
    name_ = AddField(form, tr("Имя:"), "name");
    address_ = AddField(form, tr("Адрес:"), "address");
    address_->setPlaceholderText(tr("узел[:порт], http://… или https://…"));
    user_ = AddField(form, tr("Пользователь:"), "user");
    password_ = AddField(form, tr("Пароль:"), "password");
    password_->setEchoMode(QLineEdit::Password);
    password_->setPlaceholderText(tr("пусто: прежний пароль"));
    profile_ = new QComboBox(this);
    profile_->setObjectName(QStringLiteral("profile"));
    form->addRow(tr("Профиль:"), profile_);

    presets_ = new QTableWidget(0, 2, this);
    presets_->setObjectName(QStringLiteral("presets"));
    presets_->setHorizontalHeaderLabels({tr("Предустановка"), tr("Номер")});
    presets_->horizontalHeader()->setSectionResizeMode(kPresetName, QHeaderView::Stretch);
    // The column holds spin boxes, which the header does not measure.
    presets_->horizontalHeader()->setSectionResizeMode(kPresetNumber, QHeaderView::Fixed);
    // A throwaway spin box with the range of the real ones gives the column's width, since the
    // table has no rows to measure yet.
    QSpinBox widest;
    widest.setRange(0, kLastPresetNumber);
    presets_->setColumnWidth(kPresetNumber, widest.sizeHint().width());
    presets_->verticalHeader()->hide();
    presets_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    presets_->setSelectionMode(QAbstractItemView::NoSelection);
    presets_->setToolTip(
        tr("Предустановки камеры с нечисловыми именами: номер 1…255 вызывает их с панели"));
    presets_->setMinimumHeight(fontMetrics().height() * 5);
    // Tab leaves the table for the buttons; the spin boxes in it take the focus one by one.
    presets_->setTabKeyNavigation(false);
    form->addRow(tr("Номера\nпредустановок:"), presets_);
    for (QLineEdit* field : {name_, address_, user_, password_})
        connect(field, &QLineEdit::returnPressed, this, &CameraEditor::Submitted);
    // Comes last because it touches the widgets made above; after it loaded_ and the form agree
    // even before a camera is loaded.
    Load({});
}

void CameraEditor::Load(const IpCamera& camera) {
    loaded_ = camera;
    {
        // Otherwise setValue would emit NumberEdited as if the operator had typed. The braces end
        // the block right after the one call it is for.
        const QSignalBlocker quiet(number_);
        number_->setValue(camera.number);
    }
    name_->setText(camera.name);
    address_->setText(camera.address);
    user_->setText(camera.user);
    password_->clear();
    // No profiles are known yet, but the stored token is put in the list by itself, so Edited
    // gives it back even if the camera never answers.
    FillProfiles({}, camera.profileToken);
    FillPresets({});
}

void CameraEditor::ShowOffer(const onvif::CameraOffer& offer) {
    // The current choice is read out as a string before the list is cleared inside the call.
    FillProfiles(offer.profiles, profile_->currentData().toString());
    // Numbers typed so far live in the spin boxes that FillPresets is about to delete. They are
    // moved into loaded_ first, or a second offer would put the old numbers back. The other fields
    // are not rebuilt and need no saving.
    const IpCamera edited = Edited();
    loaded_.presetNumbers = edited.presetNumbers;
    FillPresets(offer.presets);
}

void CameraEditor::FillProfiles(const std::vector<onvif::MediaProfile>& profiles,
                                const QString& chosen) {
    profile_->clear();
    // This entry carries an empty token, meaning that no particular profile is stored.
    profile_->addItem(tr("первый с поворотом"), QString());
    for (const onvif::MediaProfile& profile : profiles) {
        const QString text = profile.name.isEmpty() ? profile.token : profile.name;
        profile_->addItem(profile.HasPtz() ? text : text + tr(" (без PTZ)"), profile.token);
    }
    // A stored choice the camera has not listed yet is kept, not dropped.
    if (!chosen.isEmpty() && profile_->findData(chosen) < 0) profile_->addItem(chosen, chosen);
    // With "P2" chosen but not listed, the line above has added it after the first entry, so index
    // 1 is selected. The max turns a failed search into the first entry.
    profile_->setCurrentIndex(std::max(0, profile_->findData(chosen)));
}

void CameraEditor::FillPresets(const std::vector<onvif::PtzPreset>& presets) {
    // Deletes the spin boxes along with the rows, so typed numbers must be in loaded_ by now.
    presets_->setRowCount(0);
    for (const onvif::PtzPreset& preset : presets) {
        // A skipped preset has no row, so Edited leaves any number stored under its token alone.
        if (NamedByNumber(preset.name)) continue;
        const int row = presets_->rowCount();
        presets_->insertRow(row);
        auto* name = new QTableWidgetItem(preset.name.isEmpty() ? preset.token : preset.name);
        // The token travels with the row because the visible name is for reading and need not be
        // unique.
        name->setData(Qt::UserRole, preset.token);
        presets_->setItem(row, kPresetName, name);
        auto* number = new QSpinBox(presets_);
        number->setObjectName(QStringLiteral("presetNumber%1").arg(row));
        number->setRange(0, kLastPresetNumber);
        // Shown in place of the minimum, 0.
        number->setSpecialValueText(QStringLiteral("—"));
        const auto given = loaded_.presetNumbers.find(preset.token);
        number->setValue(given == loaded_.presetNumbers.end() ? 0 : given->second);
        presets_->setCellWidget(row, kPresetNumber, number);
    }
}

IpCamera CameraEditor::Edited() const {
    IpCamera camera = loaded_;
    camera.number = number_->value();
    camera.name = name_->text().trimmed();
    camera.address = address_->text().trimmed();
    camera.user = user_->text().trimmed();
    camera.profileToken = profile_->currentData().toString();
    // FillPresets gives each row both an item with a token and a QSpinBox, which is what lets this
    // loop go without null checks and use a static_cast.
    for (int row = 0; row < presets_->rowCount(); ++row) {
        const QString token = presets_->item(row, kPresetName)->data(Qt::UserRole).toString();
        const int number =
            static_cast<QSpinBox*>(presets_->cellWidget(row, kPresetNumber))->value();
        // Setting a row back to "—" removes its entry, so no preset is ever stored under number 0
        // from here.
        if (number >= kFirstPresetNumber)
            camera.presetNumbers[token] = number;
        else
            camera.presetNumbers.erase(token);
    }
    return camera;
}

// Not trimmed like the other fields, since spaces may belong to a password.
QString CameraEditor::TypedPassword() const { return password_->text(); }

void CameraEditor::ClearPassword() { password_->clear(); }

void CameraEditor::FocusNumber() {
    number_->setFocus(Qt::OtherFocusReason);
    // Selected, so that the first digit typed replaces the old number.
    number_->selectAll();
}
