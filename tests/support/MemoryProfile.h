/*
 * Stands in for a stored profile in tests: code under test reads and writes through the Profile
 * interface, while the test inspects the values and the order of the writes.
 */
#pragma once
// An in-memory profile that keeps the kind of each value and a log of every write.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/Profile.h"

class MemoryProfile : public Profile {
public:
    using Value = std::variant<std::string, int32_t>;

    std::string GetText(std::string_view section, std::string_view name,
                        std::string_view defaultValue) override;
    int32_t GetInt(std::string_view section, std::string_view name, int32_t defaultValue) override;
    void WriteText(std::string_view section, std::string_view name,
                   std::string_view value) override;
    void WriteInt(std::string_view section, std::string_view name, int32_t value) override;

    void Erase(std::string_view section, std::string_view name);
    bool Has(std::string_view section, std::string_view name) const;
    // Writes in order, as "Section/Name".
    const std::vector<std::string>& WriteLog() const { return writeLog_; }
    // The values stay, so a test can prepare a profile, clear the log and then see only later
    // writes.
    void ClearWriteLog() { writeLog_.clear(); }
    // A reference to the live map: later writes and erasures show through it.
    const std::map<std::string, Value>& Values() const { return values_; }

private:
    static std::string Key(std::string_view section, std::string_view name);
    std::map<std::string, Value> values_;
    std::vector<std::string> writeLog_;
};
