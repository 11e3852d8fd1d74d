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

// A node we may read that reports absolute X and Y: a stick, a pad or a CCTV keyboard's
// joystick; touch pads, touch screens, tablets and accelerometers report X and Y too.
bool LooksLikeStick(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;  // not ours to read (nor SDL's then)
    const auto types = Ask<EV_CNT>(fd, EVIOCGBIT(0, sizeof(BitSet<EV_CNT>)));
    const auto axes = Ask<ABS_CNT>(fd, EVIOCGBIT(EV_ABS, sizeof(BitSet<ABS_CNT>)));
    const auto keys = Ask<KEY_CNT>(fd, EVIOCGBIT(EV_KEY, sizeof(BitSet<KEY_CNT>)));
    const auto properties = Ask<INPUT_PROP_CNT>(fd, EVIOCGPROP(sizeof(BitSet<INPUT_PROP_CNT>)));
    close(fd);
    return Has(types, EV_ABS) && Has(axes, ABS_X) && Has(axes, ABS_Y) && !Has(keys, BTN_TOUCH) &&
           !Has(keys, BTN_TOOL_PEN) && !Has(properties, INPUT_PROP_ACCELEROMETER);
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
