/* Reads or writes a generic credential of the Windows Credential Manager, for the tests of the
 * panel's passwords under Wine:
 *   credential.exe write TARGET SECRET   keeps SECRET (as UTF-16, as the panel keeps it)
 *   credential.exe read TARGET           prints the secret
 * Exit status 1 when the call fails (reading: nothing kept under TARGET), 2 on wrong use. */
#include <stdio.h>
#include <string.h>
#include <windows.h>
/* wincred.h needs the types windows.h defines. */
#include <wincred.h>

static int write_secret(wchar_t* target, wchar_t* secret) {
    CREDENTIALW credential = {0};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = target;
    credential.CredentialBlobSize = (DWORD)(wcslen(secret) * sizeof(wchar_t));
    credential.CredentialBlob = (LPBYTE)secret;
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    return CredWriteW(&credential, 0) ? 0 : 1;
}

static int read_secret(const wchar_t* target) {
    PCREDENTIALW credential = NULL;
    if (!CredReadW(target, CRED_TYPE_GENERIC, 0, &credential)) return 1;
    int length = (int)(credential->CredentialBlobSize / sizeof(wchar_t));
    char text[1024];
    int size = WideCharToMultiByte(CP_UTF8, 0, (const wchar_t*)credential->CredentialBlob, length,
                                   text, sizeof text - 1, NULL, NULL);
    CredFree(credential);
    if (size <= 0 && length > 0) return 1;
    fwrite(text, 1, (size_t)size, stdout);
    putchar('\n');
    return 0;
}

/* The wide entry point: a target or secret arrives whole whatever the code page. */
int wmain(int argc, wchar_t** argv) {
    if (argc == 4 && wcscmp(argv[1], L"write") == 0) return write_secret(argv[2], argv[3]);
    if (argc == 3 && wcscmp(argv[1], L"read") == 0) return read_secret(argv[2]);
    return 2;
}
