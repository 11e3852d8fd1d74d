#pragma once
// The per-user application profile: named text and integer values grouped in sections.
// A get returns its default when the value is absent; a write creates or replaces it.
#include <cstdint>
#include <string>
#include <string_view>

class Profile {
public:
    virtual ~Profile() = default;
    virtual std::string GetText(std::string_view section, std::string_view name,
                                std::string_view defaultValue) = 0;
    virtual int32_t GetInt(std::string_view section, std::string_view name,
                           int32_t defaultValue) = 0;
    virtual void WriteText(std::string_view section, std::string_view name,
                           std::string_view value) = 0;
    virtual void WriteInt(std::string_view section, std::string_view name, int32_t value) = 0;
};

inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kPortsSection = "Ports";
