/*
 * Compares two camera lists by device number and returns, ascending and without repeats, the
 * numbers whose entry appeared, vanished or differs in any field.
 */
#include "ipcam/IpCameraChange.h"

#include <algorithm>
#include <set>

namespace {

const IpCamera* Numbered(const std::vector<IpCamera>& cameras, int number) {
    const auto found = std::ranges::find(cameras, number, &IpCamera::number);
    return found == cameras.end() ? nullptr : &*found;
}

}  // namespace

std::vector<uint8_t> IpCameraNumbersChangedBy(const std::vector<IpCamera>& before,
                                              const std::vector<IpCamera>& after) {
    std::set<int> numbers;
    for (const IpCamera& camera : before) numbers.insert(camera.number);
    for (const IpCamera& camera : after) numbers.insert(camera.number);
    std::vector<uint8_t> changed;
    for (const int number : numbers) {
        const IpCamera* was = Numbered(before, number);
        const IpCamera* is = Numbered(after, number);
        const bool same = was != nullptr && is != nullptr && *was == *is;
        // The range check keeps the cast to uint8_t lossless: 256 would otherwise wrap to 0 and
        // name another device.
        if (!same && number >= 1 && number <= 255) changed.push_back(static_cast<uint8_t>(number));
    }
    return changed;
}
