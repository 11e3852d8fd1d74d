/*
 * Pairs on and off commands in one forward pass: PairingOf works out the partner a command would
 * have, and AuxiliaryEntriesOf looks for it and marks what it has used.
 */
#include "onvif/client/AuxiliaryEntries.h"

#include <optional>

namespace onvif {
namespace {

const QString kOnSuffix = QStringLiteral("|On");
const QString kOffSuffix = QStringLiteral("|Off");

// The other half of an "|On" or "|Off" command.
struct Pairing {
    QString partner;
    bool isOn = false;
};

std::optional<Pairing> PairingOf(const QString& command) {
    if (command.endsWith(kOnSuffix, Qt::CaseInsensitive))
        return Pairing{command.chopped(kOnSuffix.size()) + kOffSuffix, true};
    if (command.endsWith(kOffSuffix, Qt::CaseInsensitive))
        return Pairing{command.chopped(kOffSuffix.size()) + kOnSuffix, false};
    return std::nullopt;
}

}  // namespace

std::vector<AuxiliaryEntry> AuxiliaryEntriesOf(const std::vector<QString>& commands) {
    std::vector<AuxiliaryEntry> entries;
    std::vector<bool> taken(commands.size(), false);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (taken[i]) continue;
        taken[i] = true;
        // Both halves start as the command itself, so one without a partner is sent unchanged for
        // on and off.
        AuxiliaryEntry entry{commands[i], commands[i]};
        // The partner may stand before or after; the entry stands where the first half does.
        if (const auto pairing = PairingOf(commands[i])) {
            // Searching ahead is enough: everything before i is already taken.
            for (std::size_t j = i + 1; j < commands.size(); ++j) {
                if (taken[j] || commands[j].compare(pairing->partner, Qt::CaseInsensitive) != 0)
                    continue;
                (pairing->isOn ? entry.off : entry.on) = commands[j];
                // A used partner makes no entry of its own: "X|On", "Y", "X|Off" gives two
                // entries.
                taken[j] = true;
                break;
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace onvif
