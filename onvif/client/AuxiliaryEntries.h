#pragma once
// The operator's auxiliary entries from the commands a PTZ node lists: "X|On" and "X|Off"
// listed together are one entry (switched on and off); any other command is an entry of its
// own, sent as listed for both. Entries keep the order of their first command.
#include <QString>
#include <vector>

namespace onvif {

struct AuxiliaryEntry {
    QString on;
    QString off;
};

std::vector<AuxiliaryEntry> AuxiliaryEntriesOf(const std::vector<QString>& commands);

}  // namespace onvif
