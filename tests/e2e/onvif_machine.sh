# shellcheck shell=bash
# The Linux machine of the ONVIF end-to-end tests: a mount namespace of the test's own, whose
# machine profile lets the panel keep IP camera passwords in the user profile (no keychain is
# reachable here). Sourced after lib.sh.

# The machine profile is QSettings' system scope: with Qt 6.4 on Linux the file
# /etc/xdg/Kelmora/<program>.conf (XDG_CONFIG_DIRS does not move it). The test runs in a mount
# namespace of its own, where /etc/xdg is a copy it writes, gone when the test ends.
onvif_private_mounts() {
    [ -n "${ONVIF_PRIVATE_MOUNTS:-}" ] && return 0
    [ "$(id -u)" -eq 0 ] || skip "needs root for a mount namespace"
    command -v unshare >/dev/null || skip "unshare is not installed"
    unshare --mount true 2>/dev/null || skip "no mount namespace can be made here"
    ONVIF_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
}

# The machine lets passwords be kept in the user profile.
machine_profile() {
    mkdir -p "$WORK/xdg/Kelmora" && cp -a /etc/xdg/. "$WORK/xdg/" || die "cannot copy /etc/xdg"
    printf '[Onvif]\nPlainPasswords=1\n' >"$WORK/xdg/Kelmora/$(basename "$DRAVENT").conf"
    mount --bind "$WORK/xdg" /etc/xdg || die "cannot mount the machine profile"
}
