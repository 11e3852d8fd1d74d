#include "ui/DialogBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

#include "ui/EditTypingFilter.h"
#include "ui/IpAddressEdit.h"

namespace {
constexpr int kSliderMaximum = 100;
constexpr int kSliderPage = kSliderMaximum / 5;  // the trackbar's default page
const QString kStaticName = QStringLiteral("static");

// a * b / c rounded to the nearest, as the dialog manager scales (non-negative values).
int ScaleRounded(int a, int b, int c) { return (a * b + c / 2) / c; }

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QWidget* MakePictureButton(QDialog* dialog, const ControlSpec& spec,
                           const PictureButtonFactory& factory) {
    QPushButton* button = factory ? factory(dialog) : new QPushButton(dialog);
    button->setParent(dialog);
    button->setText(Text(spec.caption));
    // A drawn button never takes over Enter; only the flagged one is the default command.
    button->setAutoDefault(false);
    button->setDefault(spec.IsDefaultButton());
    return button;
}

QWidget* MakePushButton(QDialog* dialog, const ControlSpec& spec) {
    auto* button = new QPushButton(Text(spec.caption), dialog);
    if (spec.IsDefaultButton()) button->setDefault(true);
    return button;
}

QWidget* MakeGroupBox(QDialog* dialog, const ControlSpec& spec) {
    auto* box = new QGroupBox(Text(spec.caption), dialog);
    if (spec.flags & ControlFlag::CaptionCentred) box->setAlignment(Qt::AlignHCenter);
    // A frame only: it lies under the controls it frames and lets their clicks through.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

QWidget* MakeLabel(QDialog* dialog, const ControlSpec& spec) {
    auto* label = new QLabel(Text(spec.caption), dialog);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* MakeEdit(QDialog* dialog, const ControlSpec& spec) {
    auto* edit = new QLineEdit(dialog);
    edit->setFrame((spec.flags & ControlFlag::Border) != 0);
    edit->setReadOnly((spec.flags & ControlFlag::ReadOnly) != 0);
    edit->setAlignment((spec.flags & ControlFlag::Centred) ? Qt::AlignCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter);
    if (spec.flags & ControlFlag::DigitsOnly) EditTypingFilter::Of(edit)->SetDigitsOnly(true);
    return edit;
}

QWidget* MakeCombo(QDialog* dialog, const ControlSpec& spec) {
    auto* combo = new QComboBox(dialog);
    combo->setEditable(spec.kind == ControlKind::DropDownCombo);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QStringList items;
    for (const char* item : spec.items) items << Text(item);
    if (spec.flags & ControlFlag::Sorted) items.sort();
    combo->addItems(items);
    combo->setCurrentIndex(-1);  // nothing chosen until the window's first exchange
    return combo;
}

QWidget* MakeSlider(QDialog* dialog, const ControlSpec& spec) {
    auto* slider = new QSlider(Qt::Vertical, dialog);
    slider->setRange(0, kSliderMaximum);
    slider->setSingleStep(1);
    slider->setPageStep(kSliderPage);
    // 0 at the top; Up and Page Up move towards it.
    slider->setInvertedAppearance(true);
    slider->setInvertedControls(true);
    if (spec.flags & ControlFlag::TicksBothSides) {
        slider->setTickPosition(QSlider::TicksBothSides);
        // One tick per step of 0..100 would draw a solid bar at this size: one per ten reads.
        slider->setTickInterval(10);
    }
    return slider;
}

QWidget* MakeWidget(QDialog* dialog, const ControlSpec& spec, const PictureButtonFactory& factory) {
    switch (spec.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: return MakePushButton(dialog, spec);
        case ControlKind::PictureButton: return MakePictureButton(dialog, spec, factory);
        case ControlKind::GroupBox: return MakeGroupBox(dialog, spec);
        case ControlKind::Label: return MakeLabel(dialog, spec);
        case ControlKind::Edit: return MakeEdit(dialog, spec);
        case ControlKind::DropDownList:
        case ControlKind::DropDownCombo: return MakeCombo(dialog, spec);
        case ControlKind::CheckBox: return new QCheckBox(Text(spec.caption), dialog);
        case ControlKind::VerticalSlider: return MakeSlider(dialog, spec);
        case ControlKind::IpAddress: return new IpAddressEdit(dialog);
    }
    return nullptr;
}

// A combo's template height is its height with the list dropped; closed it is as high as its
// style makes it, and the dropped part holds as many items as fit.
void PlaceCombo(QComboBox* combo, const DialogUnits& units, const ControlSpec& spec) {
    const int closed = combo->sizeHint().height();
    combo->setGeometry(units.X(spec.x), units.Y(spec.y), units.X(spec.w), closed);
    const int dropped = units.Y(spec.h) - closed;
    combo->setMaxVisibleItems(std::max(1, dropped / std::max(1, units.baseY)));
}
}  // namespace

QFont DialogFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Shell Dlg 2"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

int DialogUnits::X(int units) const { return ScaleRounded(units, baseX, 4); }
int DialogUnits::Y(int units) const { return ScaleRounded(units, baseY, 8); }
QRect DialogUnits::Map(int x, int y, int w, int h) const { return {X(x), Y(y), X(w), Y(h)}; }

DialogUnits DialogUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average over 52 letters, rounded to the nearest as the dialog manager does.
    return {(alphabet / 26 + 1) / 2, metrics.height()};
}

DialogUnits DialogUnitsOf(const QWidget* dialog) { return DialogUnitsOf(dialog->font()); }

void BuildDialog(QDialog* dialog, const DialogTemplate& dialogTemplate,
                 const PictureButtonFactory& factory) {
    dialog->setFont(DialogFont());
    dialog->setWindowTitle(Text(dialogTemplate.caption));
    const DialogUnits units = DialogUnitsOf(dialog);
    dialog->setFixedSize(units.X(dialogTemplate.width), units.Y(dialogTemplate.height));

    // Widgets join the focus chain as they are made, so making them in template order gives
    // the template's tab order.
    for (const ControlSpec& spec : dialogTemplate.controls) {
        QWidget* widget = MakeWidget(dialog, spec, factory);
        widget->setObjectName(spec.id == kStaticId ? kStaticName : ControlName(spec.id));
        if (spec.flags & ControlFlag::Disabled) widget->setEnabled(false);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            PlaceCombo(combo, units, spec);
        else
            widget->setGeometry(units.Map(spec.x, spec.y, spec.w, spec.h));
        if (spec.kind == ControlKind::GroupBox) widget->lower();
    }
}
