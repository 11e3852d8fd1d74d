; The machine's consent to keep IP cameras' passwords unencrypted in each user's profile, for
; kiosks without a working keychain: PlainPasswords = dword 1 under
; HKLM\Software\Kelmora\dravent\Onvif, the panel's system-scope setting
; (ipcam/PasswordStoreChoice.cpp). Off unless ticked on the page or given as /PLAINPASSWORDS=1;
; an install without it and the uninstaller take the value away. The users' own keys under HKCU
; stay as they are.
!include FileFunc.nsh
!include LogicLib.nsh
!include nsDialogs.nsh

!define DRAVENT_MACHINE_KEY "Software\Kelmora\dravent"

; The page speaks the installer's language: Russian in Russian, English in every other (the first
; language of the template is every missing one's default, so their notes are not wanted).
!pragma warning disable 6040
LangString PlainPasswordsTitle 1033 "IP camera passwords"
LangString PlainPasswordsTitle 1049 "Пароли IP-камер"
LangString PlainPasswordsSubtitle 1033 "Where the panel keeps IP camera passwords on this computer"
LangString PlainPasswordsSubtitle 1049 "Где панель хранит пароли IP-камер на этом компьютере"
LangString PlainPasswordsText 1033 "IP camera passwords are normally kept in the system's store \
  (the Windows Credential Manager).$\r$\n$\r$\nIf this box is ticked, the passwords are kept \
  unencrypted in each user's profile (in the registry), where anyone who can read that profile \
  can read them. Turn it on only on computers where the Credential Manager does not work."
LangString PlainPasswordsText 1049 "Обычно пароли IP-камер хранятся в системном хранилище \
  (диспетчере учётных данных Windows).$\r$\n$\r$\nЕсли отметить этот пункт, пароли будут \
  храниться без шифрования в профиле каждого пользователя (в реестре), и их сможет прочитать \
  любой, кто может читать этот профиль. Включайте только на компьютерах, где диспетчер \
  учётных данных не работает."
LangString PlainPasswordsCheck 1033 "keep passwords in the profile unencrypted"
LangString PlainPasswordsCheck 1049 "хранить пароли в профиле без шифрования"
LangString PlainPasswordsNotWritten 1033 "Could not write PlainPasswords to HKLM\${DRAVENT_MACHINE_KEY}\Onvif"
LangString PlainPasswordsNotWritten 1049 "Не удалось записать PlainPasswords в HKLM\${DRAVENT_MACHINE_KEY}\Onvif"

Var PlainPasswords      ; 1 to write the value, 0 to remove it
Var PlainPasswordsBox

Function PlainPasswordsFromCommandLine
  Push $0
  ${GetParameters} $0
  ${GetOptions} $0 "/PLAINPASSWORDS=" $PlainPasswords
  ; Missing, or anything but 1, is off, as the panel reads the value.
  ${If} $PlainPasswords != 1
    StrCpy $PlainPasswords 0
  ${EndIf}
  Pop $0
FunctionEnd

Function PlainPasswordsPage
  !insertmacro MUI_HEADER_TEXT "$(PlainPasswordsTitle)" "$(PlainPasswordsSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 72u "$(PlainPasswordsText)"
  Pop $0
  ${NSD_CreateCheckbox} 0 80u 100% 12u "$(PlainPasswordsCheck)"
  Pop $PlainPasswordsBox
  ${If} $PlainPasswords == 1
    ${NSD_Check} $PlainPasswordsBox
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function PlainPasswordsPageLeave
  ${NSD_GetState} $PlainPasswordsBox $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $PlainPasswords 1
  ${Else}
    StrCpy $PlainPasswords 0
  ${EndIf}
FunctionEnd

; The value and then the keys it leaves empty. The panel is a 64-bit program, so the value lives
; in the 64-bit view, whatever the installer's own default.
!macro PlainPasswordsRemove
  SetRegView 64
  DeleteRegValue HKLM "${DRAVENT_MACHINE_KEY}\Onvif" PlainPasswords
  DeleteRegKey /ifempty HKLM "${DRAVENT_MACHINE_KEY}\Onvif"
  DeleteRegKey /ifempty HKLM "${DRAVENT_MACHINE_KEY}"
  DeleteRegKey /ifempty HKLM "Software\Kelmora"
  SetRegView default
!macroend

Function PlainPasswordsApply
  ${If} $PlainPasswords == 1
    SetRegView 64
    ClearErrors
    WriteRegDWORD HKLM "${DRAVENT_MACHINE_KEY}\Onvif" PlainPasswords 1
    SetRegView default
    ${If} ${Errors}
      Abort "$(PlainPasswordsNotWritten)"
    ${EndIf}
  ${Else}
    !insertmacro PlainPasswordsRemove
  ${EndIf}
FunctionEnd

; After the uninstaller's section: CPack keeps the install folder in Software\Kelmora\Dravent,
; the same key as the panel's (names are not case-sensitive), and deletes it whole there. Only
; then can Kelmora be empty.
Function un.onUninstSuccess
  !insertmacro PlainPasswordsRemove
FunctionEnd
