/* Prints where the client area of the top-level window with the caption given lies on
 * the screen, and where its frame starts, as shell assignments:
 *   X=.. Y=.. WIDTH=.. HEIGHT=.. FRAME_X=.. FRAME_Y=..
 * Under Wine without a window manager the X window holds the frame Wine draws, so the tests
 * take the client area from the window itself. Exit status 1 when there is no such window. */
#include <stdio.h>
#include <windows.h>

/* The wide entry point: a Cyrillic caption arrives whole whatever the code page. */
int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    HWND window = FindWindowW(NULL, argv[1]);
    if (!window) return 1;
    RECT client, frame;
    POINT origin = {0, 0};
    if (!GetClientRect(window, &client) || !ClientToScreen(window, &origin) ||
        !GetWindowRect(window, &frame))
        return 1;
    printf("X=%ld\nY=%ld\nWIDTH=%ld\nHEIGHT=%ld\nFRAME_X=%ld\nFRAME_Y=%ld\n", origin.x, origin.y,
           client.right, client.bottom, frame.left, frame.top);
    return 0;
}
