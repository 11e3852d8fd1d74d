#include "ui/DialogBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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
// A caption in the interface's language; one the table leaves unmarked comes back as it is.
QString Caption(const char* context, const char* utf8) {
    return QCoreApplication::translate(context, utf8);
}

QWidget* MakePictureButton(QDialog* dialog, const ControlSpec& item, const char* context,
                           const PictureButtonFactory& factory) {
    QPushButton* button = factory ? factory(dialog) : new QPushButton(dialog);
    button->setParent(dialog);
    button->setText(Caption(context, item.caption));
    // A drawn button never takes over Enter; only the flagged one is the default command.
    button->setAutoDefault(false);
    button->setDefault(item.IsDefaultButton());
    return button;
}

QWidget* MakePushButton(QDialog* dialog, const ControlSpec& item, const char* context) {
    auto* button = new QPushButton(Caption(context, item.caption), dialog);
    if (item.IsDefaultButton()) button->setDefault(true);
    return button;
}

QWidget* MakeGroupBox(QDialog* dialog, const ControlSpec& item, const char* context) {
    auto* box = new QGroupBox(Caption(context, item.caption), dialog);
    if (item.flags & ControlFlag::CaptionCentred) box->setAlignment(Qt::AlignHCenter);
    // A frame only: it lies under the controls it frames and lets their clicks through.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

QWidget* MakeLabel(QDialog* dialog, const ControlSpec& item, const char* context) {
    auto* label = new QLabel(Caption(context, item.caption), dialog);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A caption wider than its box (a face wider than the one the window was laid out for) grows to
// the right, as far as the window reaches, rather than losing its end.
void FitLabel(QLabel* label, int windowWidth) {
    const int wanted = label->sizeHint().width();
    if (wanted > label->width())
        label->resize(std::min(wanted, windowWidth - label->x()), label->height());
}

QWidget* MakeEdit(QDialog* dialog, const ControlSpec& item) {
    auto* edit = new QLineEdit(dialog);
    edit->setFrame((item.flags & ControlFlag::Border) != 0);
    edit->setReadOnly((item.flags & ControlFlag::ReadOnly) != 0);
    edit->setAlignment((item.flags & ControlFlag::Centred) ? Qt::AlignCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter);
    if (item.flags & ControlFlag::DigitsOnly) EditTypingFilter::Of(edit)->SetDigitsOnly(true);
    return edit;
}

QWidget* MakeCombo(QDialog* dialog, const ControlSpec& item) {
    auto* combo = new QComboBox(dialog);
    combo->setEditable(item.kind == ControlKind::DropDownCombo);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QStringList items;
    for (const char* item : item.items) items << Text(item);
    if (item.flags & ControlFlag::Sorted) items.sort();
    combo->addItems(items);
    combo->setCurrentIndex(-1);  // nothing chosen until the window's first exchange
    return combo;
}

QWidget* MakeSlider(QDialog* dialog, const ControlSpec& item) {
    auto* slider = new QSlider(Qt::Vertical, dialog);
    slider->setRange(0, kSliderMaximum);
    slider->setSingleStep(1);
    slider->setPageStep(kSliderPage);
    // 0 at the top; Up and Page Up move towards it.
    slider->setInvertedAppearance(true);
    slider->setInvertedControls(true);
    if (item.flags & ControlFlag::TicksBothSides) {
        slider->setTickPosition(QSlider::TicksBothSides);
        // One tick per step of 0..100 would draw a solid bar at this size: one per ten reads.
        slider->setTickInterval(10);
    }
    return slider;
}

QWidget* MakeWidget(QDialog* dialog, const ControlSpec& item, const char* context,
                    const PictureButtonFactory& factory) {
    switch (item.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: return MakePushButton(dialog, item, context);
        case ControlKind::PictureButton: return MakePictureButton(dialog, item, context, factory);
        case ControlKind::GroupBox: return MakeGroupBox(dialog, item, context);
        case ControlKind::Label: return MakeLabel(dialog, item, context);
        case ControlKind::Edit: return MakeEdit(dialog, item);
        case ControlKind::DropDownList:
        case ControlKind::DropDownCombo: return MakeCombo(dialog, item);
        case ControlKind::CheckBox: return new QCheckBox(Caption(context, item.caption), dialog);
        case ControlKind::VerticalSlider: return MakeSlider(dialog, item);
        case ControlKind::IpAddress: return new IpAddressEdit(dialog);
    }
    return nullptr;
}

// A combo's template height is its height with the list dropped; closed it is as high as its
// style makes it, and the dropped part holds as many items as fit.
void PlaceCombo(QComboBox* combo, const DialogUnits& units, const ControlSpec& item) {
    const int closed = combo->sizeHint().height();
    combo->setGeometry(units.X(item.x), units.Y(item.y), units.X(item.w), closed);
    const int dropped = units.Y(item.h) - closed;
    combo->setMaxVisibleItems(std::max(1, dropped / std::max(1, units.baseY)));
}
}  // namespace

QFont DialogFont() {
    QFont font;
    // Tahoma is the face the dialog font "MS Shell Dlg 2" stands for on Windows; it is named
    // first because Wine resolves that alias to a face without Cyrillic. A desktop without
    // either gets its sans-serif face.
    font.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("MS Shell Dlg 2"), QStringLiteral("Sans Serif")});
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
    const char* context = TemplateTextContext(dialogTemplate.number);
    dialog->setWindowTitle(Caption(context, dialogTemplate.caption));
    const DialogUnits units = DialogUnitsOf(dialog);
    dialog->setFixedSize(units.X(dialogTemplate.width), units.Y(dialogTemplate.height));

    // Widgets join the focus chain as they are made, so making them in template order gives
    // the template's tab order.
    for (const ControlSpec& item : dialogTemplate.controls) {
        QWidget* widget = MakeWidget(dialog, item, context, factory);
        widget->setObjectName(item.id == kStaticId ? kStaticName : ControlName(item.id));
        if (item.flags & ControlFlag::Disabled) widget->setEnabled(false);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            PlaceCombo(combo, units, item);
        else
            widget->setGeometry(units.Map(item.x, item.y, item.w, item.h));
        if (auto* label = qobject_cast<QLabel*>(widget)) FitLabel(label, dialog->width());
        if (item.kind == ControlKind::GroupBox) widget->lower();
    }
}
