// The widgets built from the three templates: place, number, kind and tab order.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>
#include <memory>

#include "res/DialogTemplates.h"
#include "ui/ConfigControls.h"
#include "ui/DialogBuilder.h"
#include "ui/IpAddressEdit.h"
#include "ui/MainWindowControls.h"
#include "ui/PanelControls.h"

namespace {
// Marks the buttons made by the window's factory.
class MadeByFactory : public QPushButton {
public:
    using QPushButton::QPushButton;
};

// Without a factory the picture buttons still have to come out as push buttons, since HasKind()
// asks for that. The dialog is returned unshown and belongs to the caller; its widgets die with
// it.
std::unique_ptr<QDialog> Built(int number, const PictureButtonFactory& factory = {}) {
    auto dialog = std::make_unique<QDialog>();
    BuildDialog(dialog.get(), DialogTemplateByNumber(number), factory);
    return dialog;
}

// Tells whether a widget has the class the template asks for and the properties that follow from
// its kind and flags. A null widget gives false in every case, because qobject_cast passes null
// through.
bool HasKind(QWidget* widget, const ControlSpec& item) {
    switch (item.kind) {
        // A plain or picture button may also be the default one if its item says so. The
        // comparison works both ways, so a default button the template did not ask for fails too.
        case ControlKind::PushButton:
        case ControlKind::PictureButton: {
            auto* button = qobject_cast<QPushButton*>(widget);
            return button && button->isDefault() == item.IsDefaultButton();
        }
        // For this kind the default state is part of the kind itself and no flag is consulted.
        case ControlKind::DefaultPushButton: {
            auto* button = qobject_cast<QPushButton*>(widget);
            return button && button->isDefault();
        }
        case ControlKind::GroupBox: return qobject_cast<QGroupBox*>(widget);
        case ControlKind::Label: return qobject_cast<QLabel*>(widget);
        // Each flag is compared with the property in both directions: a missing frame fails, and
        // so does a frame on an edit without the Border flag.
        case ControlKind::Edit: {
            auto* edit = qobject_cast<QLineEdit*>(widget);
            return edit && edit->hasFrame() == bool(item.flags & ControlFlag::Border) &&
                   edit->isReadOnly() == bool(item.flags & ControlFlag::ReadOnly) &&
                   bool(edit->alignment() & Qt::AlignHCenter) ==
                       bool(item.flags & ControlFlag::Centred);
        }
        // Both kinds are combo boxes, and being editable is the only thing that tells them apart.
        case ControlKind::DropDownList:
        case ControlKind::DropDownCombo: {
            auto* combo = qobject_cast<QComboBox*>(widget);
            return combo && combo->isEditable() == (item.kind == ControlKind::DropDownCombo);
        }
        case ControlKind::CheckBox: return qobject_cast<QCheckBox*>(widget);
        case ControlKind::VerticalSlider: {
            auto* slider = qobject_cast<QSlider*>(widget);
            return slider && slider->orientation() == Qt::Vertical && slider->minimum() == 0 &&
                   slider->maximum() == 100 && slider->tickPosition() == QSlider::TicksBothSides;
        }
        case ControlKind::IpAddress: return qobject_cast<IpAddressEdit*>(widget);
    }
    // Reached only by a kind that has no case above. Such an item then fails its test instead of
    // passing unchecked.
    return false;
}

// The rectangle a numbered control must occupy. For combo boxes the position and width still come
// from the template, and only the height is replaced.
QRect Expected(QWidget* widget, const DialogUnits& units, const ControlSpec& item) {
    QRect rect = units.Map(item.x, item.y, item.w, item.h);
    // A closed list is as high as the style makes it; the template gives the dropped height.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) rect.setHeight(combo->sizeHint().height());
    return rect;
}

// Knows the two classes that the search among the static items needs a text from; any other widget
// gives an empty string.
QString Caption(QWidget* widget) {
    if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    return {};
}

// Controls in the order Tab visits them, from the first one on.
QList<int> TabOrder(QDialog* dialog, int first) {
    QList<int> order;
    // The number passed in must exist in the dialog, since the pointer is used without a check. It
    // is also the mark at which the walk ends.
    QWidget* start = Control<QWidget>(dialog, first);
    QWidget* widget = start;
    do {
        // The focus chain also runs through the dialog itself, through statics and through widgets
        // nested in a control, such as the line edit of an editable combo box. Only direct
        // children whose object name is a number and which accept Tab are kept.
        bool numbered = false;
        const int id = widget->objectName().toInt(&numbered);
        if (numbered && widget->parentWidget() == dialog && (widget->focusPolicy() & Qt::TabFocus))
            order << id;
        // Qt's focus chain is a ring, so following it comes back to the start, and each widget is
        // visited once.
        widget = widget->nextInFocusChain();
    } while (widget != start && widget);
    return order;
}
}  // namespace

// The templates serve as the expected values for place, kind and caption: every item is looked up
// in the built dialog and compared. The tab orders are written out by hand instead, so a change in
// a template or in the builder that moves the focus differently shows up here.
class DialogBuilderTest : public QObject {
    Q_OBJECT
private slots:
    void templates_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("main window") << 193;
        QTest::newRow("extended panel") << 192;
        QTest::newRow("configuration") << 162;
    }

    void templates() {
        QFETCH(int, number);
        const DialogTemplate& dialogTemplate = DialogTemplateByNumber(number);
        auto dialog = Built(number);
        // The units are asked of the built dialog, so the expected rectangles are worked out with
        // its own measures and not with pixel numbers fixed here.
        const DialogUnits units = DialogUnitsOf(dialog.get());
        QCOMPARE(dialog->font().pointSize(), 8);
        QCOMPARE(dialog->windowTitle(), QString::fromUtf8(dialogTemplate.caption));
        QCOMPARE(dialog->size(),
                 QSize(units.X(dialogTemplate.width), units.Y(dialogTemplate.height)));

        // Statics share one number, so they cannot be found by id. They are gathered by their
        // common object name and crossed off one by one.
        QList<QWidget*> statics =
            dialog->findChildren<QWidget*>(QStringLiteral("static"), Qt::FindDirectChildrenOnly);
        for (const ControlSpec& item : dialogTemplate.controls) {
            const QRect expected = units.Map(item.x, item.y, item.w, item.h);
            if (item.id == kStaticId) {
                // Caption, place and kind must all fit the same widget, since a caption alone need
                // not be unique.
                auto match = std::find_if(statics.begin(), statics.end(), [&](QWidget* widget) {
                    return Caption(widget) == QString::fromUtf8(item.caption) &&
                           widget->geometry() == expected && HasKind(widget, item);
                });
                // This check has to stand before the erase: it leaves the test when nothing
                // matched, and erasing the end iterator is undefined behaviour.
                QVERIFY2(match != statics.end(), item.caption);
                // A matched widget is taken out of the list, so two identical items need two
                // widgets.
                statics.erase(match);
                continue;
            }
            QWidget* widget = Control<QWidget>(dialog.get(), item.id);
            QVERIFY2(widget, qPrintable(QString::number(item.id)));
            QVERIFY2(HasKind(widget, item), qPrintable(QString::number(item.id)));
            // Numbered controls are compared through Expected() and not with the plain mapped
            // rectangle, because combo boxes are among them.
            QCOMPARE(widget->geometry(), Expected(widget, units, item));
            QCOMPARE(widget->isEnabled(), !(item.flags & ControlFlag::Disabled));
            if (auto* button = qobject_cast<QPushButton*>(widget))
                QCOMPARE(button->text(), QString::fromUtf8(item.caption));
        }
        // Anything left over is a static widget that no template item accounts for.
        QVERIFY(statics.isEmpty());
    }

    void tabOrder_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<int>>("order");
        {
            using namespace MainWindowControl;
            // The first id of each list is also where TabOrder() starts walking, so it must be a
            // control that takes Tab.
            QTest::newRow("main window")
                << 193
                << QList<int>{kExit,         kUp,        kDown,      kRight,     kLeft,
                              kRightUp,      kLeftUp,    kRightDown, kLeftDown,  kSpeedSlider,
                              kSpeedField,   kZoomTele,  kZoomWide,  kFocusFar,  kFocusNear,
                              kDeviceNumber, kAuxList,   kAuxOn,     kAuxOff,    kMenuOn,
                              kMenuOff,      kConfigure, kAbout,     kOpenPanel, kMinimise};
        }
        {
            using namespace PanelControl;
            // The list begins at the number field, followed by the quick buttons in the order of
            // their array.
            QList<int> order{kPresetField};
            for (int id : kQuickPresetButtons) order << id;
            order << kGoToPreset << kSetPreset << kClearPreset << kAutoPan1 << kAutoPan2
                  << kAutoPan3 << kAutoPanOff << kAutoScan1 << kAutoScan2 << kAutoScan3
                  << kAutoScanOff << kLeftLimit << kRightLimit << kClose;
            QTest::newRow("extended panel") << 192 << order;
        }
        {
            using namespace ConfigControl;
            QList<int> order{kSave, kRateList, kComPort};
            for (int id : kEndpointFields) order << id;
            // The group fields take the focus in the order of their numbers, not of their rows.
            order << kMask << kIpPort << kProtocolList << kGroupFields[0] << kGroupFields[1]
                  << kGroupFields[2] << kGroupFields[3] << kGroupFields[5] << kGroupFields[4]
                  << kGroupFields[6] << kGroupFields[7] << kCancel << kUseLan << kUseCom << kReset;
            QTest::newRow("configuration") << 162 << order;
        }
    }

    void tabOrder() {
        QFETCH(int, number);
        QFETCH(QList<int>, order);
        auto dialog = Built(number);
        // Whole lists are compared, so an additional control that accepts Tab fails the test just
        // as a missing one does. As the chain is a ring, the starting control only fixes where the
        // list begins.
        QCOMPARE(TabOrder(dialog.get(), order.first()), order);
    }

    // A caption wider than its box grows to the right, up to the window's edge; one that fits
    // keeps its box.
    void labelsKeepTheirWholeCaption() {
        const char* caption = "Прозрачность Shift+ или Shift-";
        // Three cases in one template 200 units wide: a long caption with room to its right, the
        // same caption starting at 150 where the edge cuts it short, and a short one in a box of
        // 20.
        const DialogTemplate narrow{1,
                                    "t",
                                    200,
                                    20,
                                    {{kStaticId, ControlKind::Label, caption, 2, 2, 8, 8},
                                     {kStaticId, ControlKind::Label, caption, 150, 12, 8, 8},
                                     {kStaticId, ControlKind::Label, "A", 2, 12, 20, 8}}};
        QDialog dialog;
        BuildDialog(&dialog, narrow, {});
        // The labels are taken by index, so the checks below rely on their being created in the
        // order of the template.
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 3);
        const DialogUnits units = DialogUnitsOf(&dialog);
        const int wanted = labels[0]->sizeHint().width();
        // These two checks guard the case itself. The caption must be wider than its box of 8
        // units and still fit before the window's edge; otherwise the exact width compared next
        // would prove nothing.
        QVERIFY(wanted > units.X(8));
        QVERIFY(wanted < dialog.width() - labels[0]->x());
        QCOMPARE(labels[0]->geometry(), QRect(units.X(2), units.Y(2), wanted, units.Y(8)));
        // QRect::right() is left plus width minus one, so a label that touches the edge ends at
        // width() - 1.
        QCOMPARE(labels[1]->geometry().right(), dialog.width() - 1);
        QCOMPARE(labels[2]->geometry(), units.Map(2, 12, 20, 8));
    }

    void listsHoldTheirItems() {
        auto main = Built(193);
        auto* aux = Control<QComboBox>(main.get(), MainWindowControl::kAuxList);
        QCOMPARE(aux->count(), 7);
        // The index counts from 0 and the text from 1, so index 6 shows "7".
        for (int i = 0; i < 7; ++i) QCOMPARE(aux->itemText(i), QString::number(i + 1));

        auto config = Built(162);
        auto* rates = Control<QComboBox>(config.get(), ConfigControl::kRateList);
        const QStringList expected{"2400", "4800", "9600", "57600"};
        // The count is compared first because the loop uses it to index the expected list, and
        // at() must not run past the end.
        QCOMPARE(rates->count(), int(expected.size()));
        for (int i = 0; i < rates->count(); ++i) QCOMPARE(rates->itemText(i), expected.at(i));
        QCOMPARE(Control<QComboBox>(config.get(), ConfigControl::kProtocolList)->itemText(0),
                 QStringLiteral("Pelco D"));
    }

    void pictureButtonsComeFromTheFactory() {
        const PictureButtonFactory factory = [](QWidget* parent) {
            return new MadeByFactory(parent);
        };
        // Both windows are checked in both directions: every picture button must come from the
        // factory, and no other control may.
        for (int number : {193, 192}) {
            auto dialog = Built(number, factory);
            for (const ControlSpec& item : DialogTemplateByNumber(number).controls) {
                auto* made =
                    dynamic_cast<MadeByFactory*>(Control<QPushButton>(dialog.get(), item.id));
                QCOMPARE(made != nullptr, item.kind == ControlKind::PictureButton);
            }
        }
    }

    // Digits-only fields refuse typed letters but show whatever the program puts there.
    void digitsOnlyEditFiltersTypingOnly() {
        auto dialog = Built(193);
        auto* field = Control<QLineEdit>(dialog.get(), MainWindowControl::kDeviceNumber);
        // The letters and the minus are dropped one key at a time, so the digits around them still
        // arrive and give 123.
        QTest::keyClicks(field, QStringLiteral("1a2-b3"));
        QCOMPARE(field->text(), QStringLiteral("123"));
        field->setText(QStringLiteral("abc"));
        QCOMPARE(field->text(), QStringLiteral("abc"));
        // The letters put there by the program do not block further typing: the 4 is added behind
        // them and only the x is refused.
        QTest::keyClicks(field, QStringLiteral("4x"));
        QCOMPARE(field->text(), QStringLiteral("abc4"));

        // The port field in the configuration dialog has no such filter and accepts the letter as
        // it is typed.
        auto config = Built(162);
        auto* port = Control<QLineEdit>(config.get(), ConfigControl::kComPort);
        QTest::keyClicks(port, QStringLiteral("a1"));
        QCOMPARE(port->text(), QStringLiteral("a1"));
    }

    // Position 0 is at the top, and Up moves towards it.
    void sliderRunsDownwards() {
        auto dialog = Built(193);
        auto* slider = Control<QSlider>(dialog.get(), MainWindowControl::kSpeedSlider);
        // From 51, Up gives 50, so one step is 1. Page Down then gives 70, so a page is 20 and
        // moving down raises the value.
        slider->setValue(51);
        QTest::keyClick(slider, Qt::Key_Up);
        QCOMPARE(slider->value(), 50);
        QTest::keyClick(slider, Qt::Key_PageDown);
        QCOMPARE(slider->value(), 70);
        // Qt draws the minimum of a vertical slider at the bottom unless the appearance is
        // inverted.
        QVERIFY(slider->invertedAppearance());
    }
};

QTEST_MAIN(DialogBuilderTest)
#include "DialogBuilderTest.moc"
