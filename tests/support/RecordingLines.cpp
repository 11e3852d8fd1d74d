/*
 * Lines live in a map keyed by link name. Asking for one makes it once, and keeping a list drops
 * the rest. Sends reach the shared log unless the test set a failure.
 */
#include "support/RecordingLines.h"

#include <algorithm>

#include "support/RecordingChannels.h"

namespace {

std::string NameOf(const CameraLinkConfig& link) {
    if (const auto* udp = std::get_if<UdpLineConfig>(&link))
        return "udp " + EndpointText(udp->address) + ":" + std::to_string(udp->port);
    return std::get<SerialLineConfig>(link).port;
}

LineLink LinkOf(const CameraLinkConfig& link) {
    if (const auto* udp = std::get_if<UdpLineConfig>(&link))
        return LineLink::Endpoint(udp->address, udp->port);
    return LineLink::Device(std::get<SerialLineConfig>(link).port);
}

}  // namespace

void RecordingLine::Send(const WireFrame& frame) {
    // Counts tries while the line is new or failed: two failing sends, then a good one, leave
    // opened at 3.
    if (!open_) ++opened;
    fault_ = failWith;
    open_ = fault_.empty();
    if (!open_) return;
    log_.Add("line " + name + ".send " + FrameText(frame));
}

FrameLine& RecordingLines::LineOf(const CameraLinkConfig& link, FrameProtocol dialect) {
    // A line already under this name keeps its first dialect, whatever is passed now.
    std::unique_ptr<RecordingLine>& line = lines_[NameOf(link)];
    if (!line) line = std::make_unique<RecordingLine>(log_, NameOf(link), LinkOf(link), dialect);
    return *line;
}

void RecordingLines::KeepOnly(const std::vector<CameraLinkConfig>& links) {
    // Erasing destroys the line, so pointers handed out earlier dangle.
    std::erase_if(lines_, [&](const auto& entry) {
        return std::ranges::none_of(
            links, [&](const CameraLinkConfig& link) { return NameOf(link) == entry.first; });
    });
}

RecordingLine* RecordingLines::Named(const std::string& name) {
    const auto found = lines_.find(name);
    return found == lines_.end() ? nullptr : found->second.get();
}
