/*
 * Describes three dialogs as data: each builder fills a DialogTemplate with a number, a title, a
 * size and rows of controls, a row giving id, kind, text, position and size, then optional flags
 * and list items. DialogTemplateByNumber hands out the finished templates, and TemplateTextContext
 * names the translation context their texts were marked with. QT_TRANSLATE_NOOP only marks a text
 * for extraction and leaves it in the source language, so translating takes a later lookup with
 * the same context and the same string. Apart from kStaticId, ids are unique within a template but
 * repeat between templates.
 */
#include "res/DialogTemplates.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {
using K = ControlKind;
namespace F = ControlFlag;

// The items of the lists: AUX numbers, line rates, protocols.
std::vector<const char*> AuxNumbers() { return {"1", "2", "3", "4", "5", "6", "7"}; }
// The pointers go to string literals, which live as long as the program, so these lists can be
// copied into a row with nothing to free.
std::vector<const char*> Rates() { return {"2400", "4800", "9600", "57600"}; }
// Position 0 is Pelco D and position 1 is Pelco P; the row that uses this list carries no Sorted
// flag, unlike the AUX numbers.
std::vector<const char*> Protocols() { return {"Pelco D", "Pelco P"}; }

// The main control window.
DialogTemplate MainWindow() {
    // The size matches the rows: the ">" strip at x 116 is 7 wide and 155 high, so it ends exactly
    // at the right and bottom edges, 123 and 155. A change of size has to move it as well to keep
    // it there.
    DialogTemplate dialog = {kMainWindowTemplate, "Vostrel", 123, 155, {}};
    // The on and off buttons of AUX (1005, 1083) and of the menu (1084, 1085) have the same
    // captions and differ by id and by the box around them: x 35 lies in the AUX box, 11 to 58,
    // and x 62 in the menu box, 60 to 86. The direction buttons form a grid with columns at 32, 59
    // and 85 and rows at 88, 108 and 129, About taking the centre. A row that ends early leaves
    // its flags and items at their defaults; one with items must state its flags first.
    dialog.controls = {
        {kStaticId, K::GroupBox, QT_TRANSLATE_NOOP("MainWindowTemplate", "Настр."), 88, 0, 27, 35},
        {kStaticId, K::GroupBox, "AUX", 11, 0, 47, 35},
        {kStaticId, K::GroupBox, QT_TRANSLATE_NOOP("MainWindowTemplate", "Меню"), 60, 0, 26, 35},
        {kStaticId, K::GroupBox, QT_TRANSLATE_NOOP("MainWindowTemplate", "PTZ управление"), 0, 37,
         115, 118},
        {kStaticId, K::GroupBox, "", 0, 44, 31, 39},
        {kStaticId, K::Label, QT_TRANSLATE_NOOP("MainWindowTemplate", "Номер"), 4, 50, 22, 8},
        {kStaticId, K::Label, QT_TRANSLATE_NOOP("MainWindowTemplate", "уст-ва"), 3, 57, 23, 8},
        {kStaticId, K::GroupBox, "ZOOM", 33, 44, 37, 39, F::CaptionCentred},
        {kStaticId, K::GroupBox, "FOCUS", 74, 44, 37, 39, F::CaptionCentred},
        {kStaticId, K::GroupBox, "", 0, 84, 31, 69},
        {kStaticId, K::Label, QT_TRANSLATE_NOOP("MainWindowTemplate", "Скор."), 5, 90, 20, 8},
        {1, K::PictureButton, QT_TRANSLATE_NOOP("MainWindowTemplate", "Выход"), 90, 21, 22, 12,
         F::Default},
        {1029, K::PictureButton, "Up", 59, 88, 28, 22},
        {1031, K::PictureButton, "Down", 59, 129, 28, 22},
        {1032, K::PictureButton, "Right", 85, 108, 28, 22},
        {1033, K::PictureButton, "Left", 32, 108, 28, 22},
        {1034, K::PictureButton, "RightUp", 85, 88, 28, 22},
        {1035, K::PictureButton, "LeftUp", 32, 88, 28, 22},
        {1036, K::PictureButton, "RightDown", 85, 129, 28, 22},
        {1037, K::PictureButton, "LeftDown", 32, 129, 28, 22},
        {1038, K::VerticalSlider, "", 3, 106, 24, 46, F::TicksBothSides},
        {1039, K::Edit, "", 3, 98, 24, 12, F::ReadOnly | F::DigitsOnly | F::Centred},
        {1040, K::PictureButton, "ZoomTele", 35, 53, 33, 14},
        {1041, K::PictureButton, "ZoomWide", 35, 67, 33, 14},
        {1042, K::PictureButton, "FocusFar", 76, 52, 15, 29},
        {1043, K::PictureButton, "FocusNear", 93, 52, 15, 29},
        {1044, K::Edit, "", 2, 65, 24, 14, F::Border | F::DigitsOnly | F::Centred},
        {1082, K::DropDownList, "", 13, 20, 21, 77, F::Sorted, AuxNumbers()},
        {1005, K::PushButton, QT_TRANSLATE_NOOP("MainWindowTemplate", "Вкл."), 35, 9, 22, 12},
        {1083, K::PushButton, QT_TRANSLATE_NOOP("MainWindowTemplate", "Выкл"), 35, 21, 22, 12},
        {1084, K::PushButton, QT_TRANSLATE_NOOP("MainWindowTemplate", "Вкл."), 62, 9, 22, 12},
        {1085, K::PushButton, QT_TRANSLATE_NOOP("MainWindowTemplate", "Выкл"), 62, 21, 22, 12},
        {1103, K::PictureButton, QT_TRANSLATE_NOOP("MainWindowTemplate", "Настроить"), 90, 9, 22,
         12},
        {1045, K::PictureButton, "About", 59, 108, 28, 22},
        {1120, K::PushButton, ">", 116, 0, 7, 155},
        {1153, K::PushButton, "<", 0, 4, 10, 30},
    };
    return dialog;
}

// The extended panel.
DialogTemplate ExtendedPanel() {
    DialogTemplate dialog = {kExtendedPanelTemplate,
                             QT_TRANSLATE_NOOP("ExtendedPanelTemplate", "Дополнительно"),
                             85,
                             155,
                             {}};
    // Preset ids are not one run: preset 1 is 1122, while presets 2 to 16 are 1133 to 1147, so
    // 1131 + N holds only from 2 up; for N = 1 it would give 1132, another button. The preset grid
    // steps 14 across and 12 down, which puts preset 7 (id 1138) in the third column of the second
    // row, at 55, 94. The speed captions appear twice as well: 1123 to 1125 lie in the Auto Scan
    // box and 1127 to 1129 in the Auto Pan box.
    dialog.controls = {
        {kStaticId, K::GroupBox, "Auto Scan", 1, 9, 83, 31},
        {kStaticId, K::GroupBox, "Auto Pan", 1, 40, 83, 31},
        {kStaticId, K::GroupBox, QT_TRANSLATE_NOOP("ExtendedPanelTemplate", "Предустановки"), 1, 73,
         83, 79},
        {kStaticId, K::Label, QT_TRANSLATE_NOOP("ExtendedPanelTemplate", "Номер"), 3, 82, 22, 8},
        {1151, K::Edit, "", 3, 90, 22, 14, F::Border | F::DigitsOnly | F::Centred},
        {1122, K::PushButton, "1", 27, 82, 13, 11},
        {1133, K::PushButton, "2", 41, 82, 13, 11},
        {1134, K::PushButton, "3", 55, 82, 13, 11},
        {1135, K::PushButton, "4", 69, 82, 13, 11},
        {1136, K::PushButton, "5", 27, 94, 13, 11},
        {1137, K::PushButton, "6", 41, 94, 13, 11},
        {1138, K::PushButton, "7", 55, 94, 13, 11},
        {1139, K::PushButton, "8", 69, 94, 13, 11},
        {1140, K::PushButton, "9", 27, 106, 13, 11},
        {1141, K::PushButton, "10", 41, 106, 13, 11},
        {1142, K::PushButton, "11", 55, 106, 13, 11},
        {1143, K::PushButton, "12", 69, 106, 13, 11},
        {1144, K::PushButton, "13", 27, 118, 13, 11},
        {1145, K::PushButton, "14", 41, 118, 13, 11},
        {1146, K::PushButton, "15", 55, 118, 13, 11},
        {1147, K::PushButton, "16", 69, 118, 13, 11},
        {1148, K::PictureButton, QT_TRANSLATE_NOOP("ExtendedPanelTemplate", "Вып."), 3, 130, 26,
         20},
        {1150, K::PictureButton, QT_TRANSLATE_NOOP("ExtendedPanelTemplate", "Записать"), 57, 130,
         26, 20},
        {1149, K::PictureButton, QT_TRANSLATE_NOOP("ExtendedPanelTemplate", "Стереть"), 30, 130, 26,
         20},
        {1127, K::PushButton, QT_TRANSLATE_NOOP("ExtendedPanelTemplate", "Скор.1"), 2, 48, 26, 11},
        {1128, K::PushButton, QT_TRANSLATE_NOOP("ExtendedPanelTemplate", "Скор.2"), 29, 48, 26, 11},
        {1129, K::PushButton, QT_TRANSLATE_NOOP("ExtendedPanelTemplate", "Скор.3"), 56, 48, 26, 11},
        {1130, K::PushButton, "Off", 2, 59, 26, 11},
        {1123, K::PushButton, QT_TRANSLATE_NOOP("ExtendedPanelTemplate", "Скор.1"), 2, 28, 26, 11},
        {1124, K::PushButton, QT_TRANSLATE_NOOP("ExtendedPanelTemplate", "Скор.2"), 29, 28, 26, 11},
        {1125, K::PushButton, QT_TRANSLATE_NOOP("ExtendedPanelTemplate", "Скор.3"), 56, 28, 26, 11},
        {1126, K::PushButton, "Auto Scan Off", 2, 17, 79, 11},
        {1131, K::PushButton, QT_TRANSLATE_NOOP("ExtendedPanelTemplate", "Лев.Гр"), 29, 59, 26, 11},
        {1132, K::PushButton, QT_TRANSLATE_NOOP("ExtendedPanelTemplate", "Пр.Гр"), 56, 59, 26, 11},
        {1152, K::PushButton, "<<", 57, 1, 26, 11},
    };
    return dialog;
}

// Endpoint address control of row n (1..8); the rows are 16 units apart.
ControlSpec EndpointAddress(int row) {
    // Row 1 is id 1107 at y 26 and row 8 is id 1114 at y 138. The range has no slack: row 0 would
    // take 1106, the protocol list, and row 9 would take 1115, the mask.
    return {1106 + row, K::IpAddress, "", 121, 26 + 16 * (row - 1), 89, 12};
}

// Group field at row position y.
ControlSpec GroupField(int id, int y) { return {id, K::Edit, "", 218, y, 143, 12, F::Border}; }

// The configuration dialog.
DialogTemplate Configuration() {
    DialogTemplate dialog = {kConfigurationTemplate,
                             QT_TRANSLATE_NOOP("ConfigurationTemplate", "Конфигурация"),
                             376,
                             198,
                             {}};
    // A group field belongs to the address row with the same y, whatever its id: 1116 is at 26
    // beside row 1, 1006 at 90 beside row 5, and 1005 at 106 beside row 6. The trailing spaces in
    // two of the texts are part of the strings that translations are looked up by, so trimming
    // them would detach existing translations. The rate and protocol rows spell out F::None only
    // to reach the items after it.
    dialog.controls = {
        {1, K::DefaultPushButton, QT_TRANSLATE_NOOP("ConfigurationTemplate", "Сохранить"), 264, 177,
         50, 14},
        {kStaticId, K::GroupBox, QT_TRANSLATE_NOOP("ConfigurationTemplate", "COM порт"), 7, 7, 99,
         77},
        {kStaticId, K::GroupBox, QT_TRANSLATE_NOOP("ConfigurationTemplate", "Интернет по группам "),
         114, 7, 255, 161},
        {kStaticId, K::Label, QT_TRANSLATE_NOOP("ConfigurationTemplate", "Порт  COM"), 15, 20, 37,
         8},
        {kStaticId, K::Label, QT_TRANSLATE_NOOP("ConfigurationTemplate", "Скорость"), 15, 40, 33,
         8},
        {1104, K::DropDownCombo, "", 54, 38, 44, 48, F::None, Rates()},
        {1105, K::Edit, "", 54, 17, 22, 12, F::Border},
        EndpointAddress(1),
        EndpointAddress(2),
        EndpointAddress(3),
        EndpointAddress(4),
        EndpointAddress(5),
        EndpointAddress(6),
        EndpointAddress(7),
        EndpointAddress(8),
        {kStaticId, K::Label, QT_TRANSLATE_NOOP("ConfigurationTemplate", "IP - адрес"), 148, 16, 34,
         8},
        {kStaticId, K::GroupBox, QT_TRANSLATE_NOOP("ConfigurationTemplate", "Интернет общие"), 7,
         86, 99, 82},
        {1115, K::IpAddress, "", 13, 110, 89, 12},
        {kStaticId, K::Label, QT_TRANSLATE_NOOP("ConfigurationTemplate", "Маска"), 45, 101, 22, 8},
        {1001, K::Edit, "", 62, 136, 40, 14, F::Border},
        {kStaticId, K::Label, QT_TRANSLATE_NOOP("ConfigurationTemplate", "IP - Порт"), 13, 138, 31,
         8},
        {1106, K::DropDownList, "", 54, 62, 44, 48, F::None, Protocols()},
        {kStaticId, K::Label, QT_TRANSLATE_NOOP("ConfigurationTemplate", "Протокол"), 15, 64, 34,
         8},
        GroupField(1116, 26),
        GroupField(1002, 42),
        GroupField(1003, 58),
        GroupField(1004, 74),
        GroupField(1005, 106),
        GroupField(1006, 90),
        GroupField(1007, 122),
        GroupField(1008, 138),
        {kStaticId, K::Label, QT_TRANSLATE_NOOP("ConfigurationTemplate", "Номера устройств"), 249,
         16, 62, 8},
        {2, K::PushButton, QT_TRANSLATE_NOOP("ConfigurationTemplate", "Отмена"), 319, 177, 50, 14},
        {1117, K::CheckBox, QT_TRANSLATE_NOOP("ConfigurationTemplate", "Использовать LAN"), 15, 179,
         78, 10},
        {1118, K::CheckBox, QT_TRANSLATE_NOOP("ConfigurationTemplate", "Использовать COM порт"),
         102, 179, 99, 10},
        {kStaticId, K::Label, QT_TRANSLATE_NOOP("ConfigurationTemplate", "Пример 3,5,7-10 "), 219,
         155, 58, 8},
        {1031, K::PushButton, "Reset", 207, 177, 50, 14},
        {kStaticId, K::Label,
         QT_TRANSLATE_NOOP("ConfigurationTemplate", "Прозрачность Shift+ или Shift-"), 15, 168, 104,
         8},
    };
    return dialog;
}
}  // namespace

// The names returned must equal the contexts written in the QT_TRANSLATE_NOOP calls above, letter
// for letter. Under a wrong context Qt finds no translation and gives back the source text, with
// no error to show for it.
const char* TemplateTextContext(int number) {
    switch (number) {
        case kMainWindowTemplate: return "MainWindowTemplate";
        case kExtendedPanelTemplate: return "ExtendedPanelTemplate";
        // Unlike DialogTemplateByNumber, this accepts an unknown number and answers with the
        // configuration's context, so a new template needs its own case here too.
        default: return "ConfigurationTemplate";
    }
}

const DialogTemplate& DialogTemplateByNumber(int number) {
    // The first call builds all three, whichever number was asked for, and later calls reuse them.
    // As static locals they are set up once even with several threads, and the references returned
    // stay valid until the program exits.
    static const DialogTemplate mainWindow = MainWindow();
    static const DialogTemplate extendedPanel = ExtendedPanel();
    static const DialogTemplate configuration = Configuration();
    switch (number) {
        case kMainWindowTemplate: return mainWindow;
        case kExtendedPanelTemplate: return extendedPanel;
        case kConfigurationTemplate: return configuration;
        // There is no template to refer to for an unknown number, so the program ends here. The
        // message goes out first, to name the number that was asked for.
        default: std::fprintf(stderr, "no dialog template %d\n", number); std::abort();
    }
}
