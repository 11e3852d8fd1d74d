#pragma once
// The numbered controls of each template by name: the one list from which the windows' control
// headers (ui/MainWindowControls.h, ui/PanelControls.h, ui/ConfigControls.h) make their constants
// and the build writes the layout table of the end-to-end tests (tools/layout). Each list is an
// X-macro: X(Name, number), the constant being kName.

struct NamedControl {
    const char* name;
    int id;
};

// The main window (template 193).
#define DRAVENT_MAIN_WINDOW_CONTROLS(X) \
    X(Exit, 1)                          \
    X(AuxOn, 1005)                      \
    X(Up, 1029)                         \
    X(Down, 1031)                       \
    X(Right, 1032)                      \
    X(Left, 1033)                       \
    X(RightUp, 1034)                    \
    X(LeftUp, 1035)                     \
    X(RightDown, 1036)                  \
    X(LeftDown, 1037)                   \
    X(SpeedSlider, 1038)                \
    X(SpeedField, 1039)                 \
    X(ZoomTele, 1040)                   \
    X(ZoomWide, 1041)                   \
    X(FocusFar, 1042)                   \
    X(FocusNear, 1043)                  \
    X(DeviceNumber, 1044)               \
    X(About, 1045)                      \
    X(AuxList, 1082)                    \
    X(AuxOff, 1083)                     \
    X(MenuOn, 1084)                     \
    X(MenuOff, 1085)                    \
    X(Configure, 1103)                  \
    X(OpenPanel, 1120)                  \
    X(Minimise, 1153)

// The extended panel (template 192); QuickN is the quick preset button "N".
#define DRAVENT_PANEL_CONTROLS(X) \
    X(PresetField, 1151)          \
    X(GoToPreset, 1148)           \
    X(ClearPreset, 1149)          \
    X(SetPreset, 1150)            \
    X(AutoScan1, 1123)            \
    X(AutoScan2, 1124)            \
    X(AutoScan3, 1125)            \
    X(AutoScanOff, 1126)          \
    X(AutoPan1, 1127)             \
    X(AutoPan2, 1128)             \
    X(AutoPan3, 1129)             \
    X(AutoPanOff, 1130)           \
    X(LeftLimit, 1131)            \
    X(RightLimit, 1132)           \
    X(Close, 1152)                \
    X(Quick1, 1122)               \
    X(Quick2, 1133)               \
    X(Quick3, 1134)               \
    X(Quick4, 1135)               \
    X(Quick5, 1136)               \
    X(Quick6, 1137)               \
    X(Quick7, 1138)               \
    X(Quick8, 1139)               \
    X(Quick9, 1140)               \
    X(Quick10, 1141)              \
    X(Quick11, 1142)              \
    X(Quick12, 1143)              \
    X(Quick13, 1144)              \
    X(Quick14, 1145)              \
    X(Quick15, 1146)              \
    X(Quick16, 1147)

// The configuration dialog (template 162). Row N's address and group field; the group fields
// are not numbered in row order.
#define DRAVENT_CONFIG_CONTROLS(X) \
    X(Save, 1)                     \
    X(Cancel, 2)                   \
    X(IpPort, 1001)                \
    X(Reset, 1031)                 \
    X(RateList, 1104)              \
    X(ComPort, 1105)               \
    X(ProtocolList, 1106)          \
    X(Mask, 1115)                  \
    X(UseLan, 1117)                \
    X(UseCom, 1118)                \
    X(EndpointAddress1, 1107)      \
    X(EndpointAddress2, 1108)      \
    X(EndpointAddress3, 1109)      \
    X(EndpointAddress4, 1110)      \
    X(EndpointAddress5, 1111)      \
    X(EndpointAddress6, 1112)      \
    X(EndpointAddress7, 1113)      \
    X(EndpointAddress8, 1114)      \
    X(GroupField1, 1116)           \
    X(GroupField2, 1002)           \
    X(GroupField3, 1003)           \
    X(GroupField4, 1004)           \
    X(GroupField5, 1006)           \
    X(GroupField6, 1005)           \
    X(GroupField7, 1007)           \
    X(GroupField8, 1008)

// For a list: the constant kName of each entry, or its row {"Name", number}.
#define DRAVENT_CONTROL_CONSTANT(name, number) inline constexpr int k##name = number;
#define DRAVENT_CONTROL_ROW(name, number) NamedControl{#name, number},
