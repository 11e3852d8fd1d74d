# Shared settings of the Windows scripts (sourced, not run).
: "${DRAVENT_WIN_QT:=${HOME}/.cache/dravent/qt6-win64}"
export DRAVENT_WIN_QT
: "${DRAVENT_WIN_SDL:=${HOME}/.cache/dravent/sdl2-win64}"
export DRAVENT_WIN_SDL
