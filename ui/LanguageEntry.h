#pragma once
// The context menu's "Язык" submenu: the system's language, Russian or English, stored in the
// profile for the next start (the running panel keeps its language, and the submenu says so).
class CDraventDlg;
class Profile;

void AddLanguageEntry(CDraventDlg& window, Profile& profile);
