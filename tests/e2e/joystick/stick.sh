# A joystick on /dev/input for SDL's Linux back-end, on machines without uinput: the test runs in
# a mount namespace of its own, where /dev/input is an empty tmpfs; plugging the stick in makes
# /dev/input/event0 a FIFO, the test writes evdev records into it (stick_move), and the
# program under test, started with the shim (evdev_shim.c) preloaded and udev left out, reads
# it as a joystick. Unplugging deletes the node. SDL and the panel learn of both through their
# inotify watch on /dev/input, as of a real device.
#
# Sourced after lib.sh (skip, die, WORK); the test calls stick_test_init "$@" first.
# shellcheck shell=bash

STICK_DEVICE=/dev/input/event0

# Runs a command (or a function, such as panel_start) with the shim preloaded (STICK_SHIM, the
# built library) and SDL's udev look-up off, as udev knows nothing of a FIFO.
with_stick() {
    LD_PRELOAD=$STICK_SHIM SDL_JOYSTICK_DISABLE_UDEV=1 "$@"
}

# Runs the calling test again in a mount namespace of its own, so nothing it mounts is seen
# outside, and everything it mounts goes when it ends.
stick_private_mounts() {
    [ -n "${STICK_PRIVATE_MOUNTS:-}" ] && return 0
    [ "$(id -u)" -eq 0 ] || skip "needs root for a mount namespace"
    command -v unshare >/dev/null || skip "unshare is not installed"
    unshare --mount true 2>/dev/null || skip "no mount namespace can be made here"
    grep -qw overlay /proc/filesystems || skip "the kernel has no overlay file system"
    STICK_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
}

# The start of a test with the stick: its own mount namespace, the end-to-end set-up, the shim
# (STICK_SHIM), an empty /dev/input and the network namespaces.
stick_test_init() {
    stick_private_mounts "$@"
    e2e_init "$@"
    STICK_SHIM=${E2E_EVDEV_SHIM:-$(dirname "$DRAVENT")/tests/e2e/joystick/libdravent_evdev_shim.so}
    [ -f "$STICK_SHIM" ] || die "no evdev shim at $STICK_SHIM (the build makes it)"
    stick_devices_init
    net_init
}

# An empty /dev/input of this namespace. Where /dev has no input folder (containers, virtual
# machines) a writable overlay over /dev holds the new folder; /dev's own sub-mounts (pts,
# shm) are moved aside for the overlay and back on top of it. The layers' tmpfs is detached
# once the overlay holds it, so no folder of the test ever has a mount under it.
stick_devices_init() {
    [ -n "${STICK_PRIVATE_MOUNTS:-}" ] || die "stick_devices_init outside the test's mount namespace"
    local subs sub layer
    subs=$(findmnt -rn -o TARGET | awk -F/ '$2 == "dev" && NF == 3' | sort -u)
    layer=$(mktemp -d /tmp/dravent-stick.XXXXXX) || die "cannot make the overlay's folder"
    mount -t tmpfs dravent-stick "$layer" || die "cannot mount the overlay's tmpfs"
    mkdir "$layer/upper" "$layer/work" "$layer/aside" || die "cannot make the overlay's layers"
    for sub in $subs; do
        mkdir "$layer/aside/${sub#/dev/}" && mount --move "$sub" "$layer/aside/${sub#/dev/}" ||
            die "cannot move $sub aside"
    done
    mount -t overlay dravent-stick -o "lowerdir=/dev,upperdir=$layer/upper,workdir=$layer/work" /dev ||
        die "cannot lay an overlay over /dev"
    for sub in $subs; do
        mount --move "$layer/aside/${sub#/dev/}" "$sub" || die "cannot put $sub back"
    done
    umount -l "$layer" && rmdir "$layer" || die "cannot detach the overlay's tmpfs"
    mkdir -p /dev/input && mount -t tmpfs dravent-input /dev/input || die "cannot mount /dev/input"
}

# Plugs the stick in. SDL opens a device read-only first, which on a FIFO waits for a writer, so
# the FIFO is made under a name SDL passes over and held open for writing first; a second
# name, its event name, then appears in one step (a hard link), as a kernel's node appears
# whole: the watches on /dev/input see the node created. STICK_FD writes into it.
stick_plug() {
    local staging=/dev/input/.stick
    mkfifo "$staging" || die "cannot make the stick's FIFO"
    exec {STICK_FD}<>"$staging" || die "cannot open the stick's FIFO"
    ln "$staging" "$STICK_DEVICE" && rm "$staging" || die "cannot plug the stick in"
}

# Unplugs it: the node goes. A reader keeps what it has not read yet.
stick_unplug() {
    rm "$STICK_DEVICE" || die "cannot unplug the stick"
    exec {STICK_FD}>&-
}

# The stick's controls by name: "TYPE CODE" of their evdev events.
declare -A STICK_CODES=([X]="3 0" [Y]="3 1" [RZ]="3 5" [HAT0X]="3 16" [HAT0Y]="3 17")
for STICK_N in 1 2 3 4 5 6 7 8; do STICK_CODES[BTN$STICK_N]="1 $((0x120 + STICK_N - 1))"; done

# VALUE as SIZE little-endian bytes, in printf's \xHH form, appended to STICK_RECORD.
stick_bytes() {
    local value=$1 size=$2 i
    for ((i = 0; i < size; i++)); do
        printf -v STICK_RECORD '%s\\x%02x' "$STICK_RECORD" $(((value >> (8 * i)) & 0xFF))
    done
}

# One struct input_event of a 64-bit machine: struct timeval, __u16 type, __u16 code,
# __s32 value.
stick_record() {
    stick_bytes "${EPOCHREALTIME%.*}" 8
    stick_bytes "$((10#${EPOCHREALTIME#*.}))" 8
    stick_bytes "$1" 2
    stick_bytes "$2" 2
    stick_bytes "$3" 4
}

# One report of the stick, as the kernel hands it to a reader: a record a change, then
# SYN_REPORT, all in one write. Changes are NAME=VALUE: axes X, Y, RZ (-32768..32767), the
# hat's HAT0X, HAT0Y (-1..1), buttons BTN1..BTN8 (1 pressed, 0 released).
stick_move() {
    local change name value
    STICK_RECORD=
    for change in "$@"; do
        name=${change%%=*}
        value=${change#*=}
        [ -n "${STICK_CODES[$name]:-}" ] && [[ $value =~ ^-?[0-9]+$ ]] ||
            die "not a change of the stick: $change"
        # shellcheck disable=SC2086 # type and code
        stick_record ${STICK_CODES[$name]} "$value"
    done
    stick_record 0 0 0
    # The shell's printf writes up to each newline byte; dd gathers the report into one write,
    # so a reader never takes part of a record.
    # shellcheck disable=SC2059 # the record is the format: \xHH escapes only
    printf "$STICK_RECORD" | dd iflag=fullblock bs=$((24 * ($# + 1))) count=1 status=none >&"$STICK_FD" ||
        die "cannot move the stick: $*"
}

# Process PID has the stick open. Reports written before it reads are kept in the FIFO.
stick_held_by() {
    local fd
    for fd in /proc/"$1"/fd/*; do
        [ "$(readlink "$fd" 2>/dev/null)" = "$STICK_DEVICE" ] && return 0
    done
    return 1
}
