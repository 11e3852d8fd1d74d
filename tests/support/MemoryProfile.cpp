/*
 * Keeps profile values in a map and notes each write in a log, both under the same "Section/Name"
 * key. Reads fall back to the caller's default and leave the map and the log untouched.
 */
#include "MemoryProfile.h"

std::string MemoryProfile::Key(std::string_view section, std::string_view name) {
    return std::string(section) + "/" + std::string(name);
}

std::string MemoryProfile::GetText(std::string_view section, std::string_view name,
                                   std::string_view defaultValue) {
    auto it = values_.find(Key(section, name));
    if (it == values_.end()) return std::string(defaultValue);
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    // An integer can be read as text, so a stored 7 gives "7"; the reverse is not converted.
    return std::to_string(std::get<int32_t>(it->second));
}

int32_t MemoryProfile::GetInt(std::string_view section, std::string_view name,
                              int32_t defaultValue) {
    auto it = values_.find(Key(section, name));
    if (it == values_.end()) return defaultValue;
    if (const auto* number = std::get_if<int32_t>(&it->second)) return *number;
    return defaultValue;  // a text value read as an integer is as good as absent
}

void MemoryProfile::WriteText(std::string_view section, std::string_view name,
                              std::string_view value) {
    // Replaces the kind as well as the value. The log gains an entry even when the value stays the
    // same.
    values_[Key(section, name)] = std::string(value);
    writeLog_.push_back(Key(section, name));
}

void MemoryProfile::WriteInt(std::string_view section, std::string_view name, int32_t value) {
    values_[Key(section, name)] = value;
    writeLog_.push_back(Key(section, name));
}

void MemoryProfile::Erase(std::string_view section, std::string_view name) {
    // Not logged; erasing an absent name does nothing.
    values_.erase(Key(section, name));
}

bool MemoryProfile::Has(std::string_view section, std::string_view name) const {
    return values_.count(Key(section, name)) != 0;
}
