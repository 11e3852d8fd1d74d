#include <dirent.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstring>
#include <string>

#include "joystick/sdl/StickPresence.h"

namespace {

constexpr size_t kBitsPerLong = sizeof(unsigned long) * CHAR_BIT;

template <size_t Bits>
using BitSet = std::array<unsigned long, (Bits + kBitsPerLong - 1) / kBitsPerLong>;

template <size_t Words>
bool Has(const std::array<unsigned long, Words>& bits, unsigned bit) {
    return bit / kBitsPerLong < Words &&
           (bits[bit / kBitsPerLong] >> (bit % kBitsPerLong) & 1) != 0;
}

// Asks one of the device's bitmaps; a device that does not answer has none of it.
template <size_t Bits>
BitSet<Bits> Ask(int fd, unsigned long request) {
    BitSet<Bits> bits{};
    if (ioctl(fd, request, bits.data()) < 0) bits.fill(0);
    return bits;
}

// Any of the buttons from..to (codes).
template <size_t Words>
bool HasAny(const std::array<unsigned long, Words>& bits, unsigned from, unsigned to) {
    for (unsigned code = from; code <= to; ++code) {
        if (Has(bits, code)) return true;
    }
    return false;
}

// A node we may read that reports absolute X and Y: a stick, a pad or a CCTV keyboard's
// joystick. Touch pads, touch screens, tablets, accelerometers and a virtual machine's
// absolute mouse report X and Y too: a touch, a pen or the mouse's buttons without a
// joystick's or pad's button tell them apart, as udev does.
bool LooksLikeStick(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;  // not ours to read (nor SDL's then)
    const auto types = Ask<EV_CNT>(fd, EVIOCGBIT(0, sizeof(BitSet<EV_CNT>)));
    const auto axes = Ask<ABS_CNT>(fd, EVIOCGBIT(EV_ABS, sizeof(BitSet<ABS_CNT>)));
    const auto keys = Ask<KEY_CNT>(fd, EVIOCGBIT(EV_KEY, sizeof(BitSet<KEY_CNT>)));
    const auto properties = Ask<INPUT_PROP_CNT>(fd, EVIOCGPROP(sizeof(BitSet<INPUT_PROP_CNT>)));
    close(fd);
    if (!Has(types, EV_ABS) || !Has(axes, ABS_X) || !Has(axes, ABS_Y)) return false;
    if (Has(keys, BTN_TOUCH) || Has(keys, BTN_TOOL_PEN)) return false;
    if (Has(properties, INPUT_PROP_ACCELEROMETER)) return false;
    const bool stickButtons = HasAny(keys, BTN_JOYSTICK, BTN_THUMBR) ||
                              HasAny(keys, BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY40);
    return stickButtons || !Has(keys, BTN_LEFT);
}

}  // namespace

bool AnyStickPresent() {
    static const char kInput[] = "/dev/input";
    DIR* folder = opendir(kInput);
    if (folder == nullptr) return false;
    bool found = false;
    while (!found) {
        const dirent* entry = readdir(folder);
        if (entry == nullptr) break;
        if (std::strncmp(entry->d_name, "event", 5) != 0) continue;
        found = LooksLikeStick(std::string(kInput) + "/" + entry->d_name);
    }
    closedir(folder);
    return found;
}
