/*
 * Turns a device number into a drive, a link and capabilities, worked out afresh on each RouteOf,
 * so nothing has to be invalidated when a camera comes or goes. SetTable rebuilds the Pelco drives
 * and keeps unchanged VISCA drives; answers travel back from a line's listener through Heard to
 * the drive with the matching wire address. Line faults, new tables and new VISCA ports all end in
 * Changed, which tells the observers to ask again. The drive pointers in a route belong to the
 * router and can go stale at the next SetTable or ServeVisca.
 */
#include "protocol/CameraRouter.h"

#include <utility>

#include "protocol/ConfiguredLine.h"
#include "protocol/FrameLine.h"
#include "protocol/IpCameraDrives.h"
#include "protocol/PelcoCodec.h"
#include "protocol/PelcoDrive.h"
#include "protocol/visca/TableViscaDrive.h"

// The IP cameras as one drive: each call goes to the camera of that number.
class CameraRouter::OnvifDrives final : public CameraDrive {
public:
    IpCameraDrives* cameras = nullptr;

    // Looked up on each call and not kept. Null means that no IP camera has this number, and the
    // calls below then do nothing.
    CameraInput* Of(uint8_t camera) const {
        return cameras == nullptr ? nullptr : cameras->DriveOf(camera);
    }
    void StartMotion(uint8_t camera, const MotionRequest& request) override {
        if (CameraInput* drive = Of(camera)) drive->StartMotion(request);
    }
    void Stop(uint8_t camera) override {
        if (CameraInput* drive = Of(camera)) drive->Stop();
    }
    void RunAction(uint8_t camera, Action action, int argument) override {
        if (CameraInput* drive = Of(camera)) drive->RunAction(action, argument);
    }
    bool QueryPosition(uint8_t camera) override {
        return cameras != nullptr && cameras->QueryPosition(camera);
    }
};

// A VISCA camera while no VISCA links are served: it drives nothing.
class CameraRouter::Nothing final : public CameraDrive {
public:
    void StartMotion(uint8_t /*camera*/, const MotionRequest& /*request*/) override {}
    void Stop(uint8_t /*camera*/) override {}
    void RunAction(uint8_t /*camera*/, Action /*action*/, int /*argument*/) override {}
    bool QueryPosition(uint8_t /*camera*/) override { return false; }
};

namespace {

// Presets, AUX and focus go to the session; the menu has no ONVIF form.
constexpr CameraCapabilities kOnvifCapabilities{true, true, true, true, true, false, true, true};

// Any kind other than PelcoP gets the Pelco D codec, so callers sort out VISCA entries first.
const PelcoCodec& CodecOfKind(CameraKind kind) {
    return kind == CameraKind::PelcoP ? kPelcoPCodec : kPelcoDCodec;
}

}  // namespace

CameraRouter::CameraRouter(ConfiguredLine& line, ConfiguredPelcoDrive& configured,
                           FrameLines& lines, LineTap& tap, Sleeper& sleeper, IpCameraDrives* onvif,
                           TimerFactory timers)
    : line_(line),
      configured_(configured),
      lines_(lines),
      tap_(tap),
      sleeper_(sleeper),
      timers_(std::move(timers)),
      onvif_(std::make_unique<OnvifDrives>()),
      nothing_(std::make_unique<Nothing>()) {
    // The IP cameras are borrowed, not owned, and must outlive the router; null leaves Of
    // answering null for every number.
    onvif_->cameras = onvif;
}

CameraRouter::~CameraRouter() {
    // The listeners capture this router, while the lines belong to lines_ and may live on. Without
    // this, a frame arriving later would call Heard on a destroyed object.
    for (auto& [number, drive] : tableDrives_) drive->Line().Listen({});
}

// The order of the tests is the precedence: IP camera, VISCA entry, Pelco entry, then the
// configured line. Each branch sets a drive, since callers use the pointer without a check.
CameraRoute CameraRouter::RouteOf(uint8_t number) {
    const CameraEntry* entry = table_.Find(number);
    CameraRoute route;
    if (onvif_->Of(number) != nullptr) {
        route.source = CameraRoute::Source::Onvif;
        route.kind = CameraKind::Onvif;
        route.drive = onvif_.get();
        route.can = kOnvifCapabilities;
        route.tableEntryIgnored = entry != nullptr;
        return route;
    }
    if (entry != nullptr && entry->kind == CameraKind::Visca) {
        route.source = CameraRoute::Source::Table;
        route.kind = CameraKind::Visca;
        // Set first so that the pointer is valid even when ViscaOf finds no drive; the link and
        // capabilities then keep their defaults.
        route.drive = nothing_.get();
        if (visca::TableViscaDrive* drive = ViscaOf(number)) {
            route.drive = drive;
            route.link = drive->Link();
            route.can = visca::kViscaCapabilities;
            route.lineFault = drive->Fault();
            route.visca = drive;
        }
        return route;
    }
    if (entry != nullptr) {
        // SetTable makes a drive for each entry that is not VISCA, which is why at() finds one
        // here; it would throw if the table and the drives got out of step.
        TablePelcoDrive& drive = *tableDrives_.at(entry->number);
        route.source = CameraRoute::Source::Table;
        route.kind = entry->kind;
        route.drive = &drive;
        route.link = drive.Line().Link();
        route.can = PelcoCapabilities(CodecOfKind(entry->kind).Protocol());
        route.lineFault = drive.Line().Fault();
        route.movedAfterStop = drive.MovedAfterStop();
        return route;
    }
    const FrameProtocol dialect = ProtocolOf(line_.Settings());
    route.kind = dialect == FrameProtocol::PelcoP ? CameraKind::PelcoP : CameraKind::PelcoD;
    route.drive = &configured_;
    route.link = line_.LinkOf(number);
    route.can = PelcoCapabilities(dialect);
    return route;
}

// Keys count up from 1 and are not handed out again, so a late Forget cannot remove someone else's
// observer. The new observer is not called until the next change.
int CameraRouter::Observe(std::function<void()> changed) {
    observers_[nextKey_] = std::move(changed);
    return nextKey_++;
}

void CameraRouter::Forget(int key) { observers_.erase(key); }

std::vector<uint8_t> CameraRouter::NumbersChangedBy(const CameraTable& table) const {
    std::vector<uint8_t> numbers;
    // An int counter, because a uint8_t would wrap and never end the loop if the last number were
    // 255.
    for (int n = kTableFirstNumber; n <= kTableLastNumber; ++n) {
        const CameraEntry* before = table_.Find(n);
        const CameraEntry* after = table.Find(n);
        // Absent from both tables counts as the same. An entry in only one of them, or in both
        // with different contents, counts as changed.
        const bool same =
            before == nullptr ? after == nullptr : after != nullptr && *before == *after;
        if (!same) numbers.push_back(static_cast<uint8_t>(n));
    }
    return numbers;
}

void CameraRouter::ServeVisca(visca::Ports* ports, TimerFactory timers) {
    // These drives were made with the old ports, so they go before the pointer is replaced.
    viscaDrives_.clear();
    viscaPorts_ = ports;
    viscaTimers_ = std::move(timers);
    // The table has not changed, so it is compared with itself; the map is empty by now, and each
    // VISCA entry gets a new drive on the new ports.
    MakeViscaDrives(table_);
    Changed();
}

void CameraRouter::Selected(uint8_t number) {
    if (visca::TableViscaDrive* drive = ViscaOf(number)) drive->Select();
}

visca::TableViscaDrive* CameraRouter::ViscaOf(uint8_t number) const {
    // An IP camera hides the VISCA drive of the same number, though that drive stays in the map
    // and shows again once the IP camera is gone.
    if (onvif_->Of(number) != nullptr) return nullptr;
    const auto found = viscaDrives_.find(number);
    return found == viscaDrives_.end() ? nullptr : found->second.get();
}

void CameraRouter::MakeViscaDrives(const CameraTable& before) {
    // Drives whose entry went or changed close their links before any new link opens.
    std::erase_if(viscaDrives_, [&](const auto& running) {
        const CameraEntry* old = before.Find(running.first);
        const CameraEntry* now = table_.Find(running.first);
        // If entry 3 was edited and entry 4 was not, 3 is dropped here and made again below, while
        // 4 keeps its running session.
        return old == nullptr || now == nullptr || !(*old == *now);
    });
    if (viscaPorts_ == nullptr) return viscaDrives_.clear();
    for (const CameraEntry& entry : table_.entries) {
        // Drives that survived the erase above are skipped, otherwise their sessions would be
        // replaced.
        if (entry.kind != CameraKind::Visca || viscaDrives_.contains(entry.number)) continue;
        viscaDrives_[entry.number] = std::make_unique<visca::TableViscaDrive>(
            entry, *viscaPorts_, viscaTimers_, tap_, [this] { Changed(); });
    }
}

void CameraRouter::SetTable(CameraTable table) {
    // The old table is kept for MakeViscaDrives, which needs both to tell which entries changed.
    const CameraTable before = std::exchange(table_, std::move(table));
    // Pelco drives are all made anew, unlike the VISCA ones. They go before KeepOnly, so none is
    // left referring to a line that it closes.
    tableDrives_.clear();
    MakeViscaDrives(before);
    std::vector<CameraLinkConfig> links;
    for (const CameraEntry& entry : table_.entries) {
        if (entry.kind == CameraKind::Visca) continue;  // its link is its own
        const PelcoCodec& codec = CodecOfKind(entry.kind);
        FrameLine& line = lines_.LineOf(entry.link, codec.Protocol());
        tableDrives_[entry.number] = std::make_unique<TablePelcoDrive>(
            codec, static_cast<uint8_t>(entry.wireAddress), entry.hold, timers_, line, tap_,
            sleeper_, [this] { Changed(); });
        links.push_back(entry.link);
    }
    // Runs after the loop, when the list holds the link of each Pelco entry; called earlier, it
    // would close lines still in use.
    lines_.KeepOnly(links);
    // What a camera answers on its line reaches the drive of its wire address there.
    for (auto& [number, drive] : tableDrives_) {
        // The listener captures the line and not the drive, because several drives may share one
        // line and Heard picks among them by address.
        FrameLine* heardOn = &drive->Line();
        heardOn->Listen([this, heardOn](const PelcoFrame& frame) { Heard(*heardOn, frame); });
    }
    Changed();
}

// Both the line and the address must match: with wire address 1 on two lines, a frame from one
// line reaches only the drive on that line.
void CameraRouter::Heard(const FrameLine& line, const PelcoFrame& frame) {
    for (auto& [number, drive] : tableDrives_)
        if (&drive->Line() == &line && drive->WireAddress() == frame.address) drive->Heard(frame);
}

void CameraRouter::Changed() {
    // A copy: an observer may forget itself or another while it is told.
    const auto observers = observers_;
    // An observer forgotten during this round is still called from the copy, and one added during
    // it waits for the next change.
    for (const auto& [key, changed] : observers) changed();
}
