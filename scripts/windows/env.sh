# Shared settings of the Windows scripts (sourced, not run).
: "${DRAVENT_WIN_QT:=${HOME}/.cache/dravent/qt6-win64}"
export DRAVENT_WIN_QT
