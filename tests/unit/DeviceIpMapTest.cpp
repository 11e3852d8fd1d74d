// Which endpoint serves each device address, from the eight group strings.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "model/AppSettings.h"
#include "model/DeviceIpMap.h"
#include "model/InetText.h"

namespace {

// Inclusive runs of addresses, in the order written.
std::vector<int> Runs(std::initializer_list<std::pair<int, int>> runs) {
    // The result is sorted because Named collects addresses in ascending order, so the runs may be
    // given in any order. Duplicates are not removed; overlapping runs would never match.
    std::vector<int> addresses;
    for (const auto& [from, to] : runs)
        for (int a = from; a <= to; ++a) addresses.push_back(a);
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

// Applies one text to a new map and returns the addresses that received the endpoint. The other
// entries must still be 0, so a wrong value written anywhere fails too, not just a missing one.
std::vector<int> Named(std::string_view text) {
    const uint32_t endpoint = InetAddr("127.0.0.5");
    DeviceIpMap map;
    ApplyGroupString(map, text, endpoint);
    std::vector<int> addresses;
    for (int a = 0; a <= kMaxDeviceAddress; ++a)
        if (map[a] == endpoint)
            addresses.push_back(a);
        else
            EXPECT_EQ(map[a], 0u) << a;
    return addresses;
}

// Thirty characters that name address 0 fifteen times; the next token begins at 30.
const std::string kPad = [] {
    // Fifteen times two characters fill positions 0 to 29. Address 0 is named by the padding
    // itself, which is why it appears in each expectation built on it.
    std::string pad;
    for (int i = 0; i < 15; ++i) pad += "0,";
    return pad;
}();

}  // namespace

TEST(GroupString, NamesTheAddressesItLists) {
    // A number takes at most two digits, so "123" is 12 and then 3. A number above 64 or an
    // unexpected character ends the reading but keeps what came before: "3,65,7" gives only 3. A
    // missing start counts as 0, so "1-3-5" is 1 to 3 followed by 0 to 5. A range whose end is
    // below its start or above 64 leaves just its start.
    const std::pair<std::string, std::vector<int>> rows[] = {
        {"3,5,7-10", Runs({{3, 3}, {5, 5}, {7, 10}})},
        {"1-64", Runs({{1, 64}})},
        {"", {}},
        {"0", {0}},
        {"64", {64}},
        {"65", {}},
        {"3,65,7", {3}},
        {"7-70", {7}},
        {"12-3", {12}},
        {"-5", Runs({{0, 5}})},
        {"5-", {5}},
        {"1-3-5", Runs({{0, 5}})},
        {"10-12,2-4", Runs({{2, 4}, {10, 12}})},
        {"123", {3, 12}},
        {"3, 5", {3}},
        {"60-64", Runs({{60, 64}})},
        {"05,7-09", Runs({{5, 5}, {7, 9}})},
        {"9", {9}},
        {"abc", {}},
        {" 3", {}},
        {"3-x,5", {3}},  // a '-' before anything but a digit ends the reading
        {"3-,5", {3}},
        {"3--5", {3}},
        // Only tokens that begin at position 31 or earlier are read, but each one whole.
        {kPad + ",42", {0, 42}},
        {kPad + ",,42", {0}},
        {kPad + "5-9", Runs({{0, 0}, {5, 9}})},
        {kPad + "1-20", Runs({{0, 20}})},
        {kPad + "15-9", {0, 15}},
        {kPad + ",7,8", {0, 7}},
    };
    for (const auto& [text, addresses] : rows) {
        SCOPED_TRACE("\"" + text + "\"");
        EXPECT_EQ(Named(text), addresses);
    }
}

namespace {

// Endpoint n gets 127.0.0.n, so the last byte of a map entry tells which endpoint it came from.
// Groups not given in the braces are empty strings.
AppSettings WithGroups(std::array<std::string, kEndpointCount> groups) {
    AppSettings settings;
    for (int n = 0; n < kEndpointCount; ++n)
        settings.IPAddress[n] = InetAddr("127.0.0." + std::to_string(n + 1));
    settings.StringNum = std::move(groups);
    return settings;
}

// Endpoint number (1..8) that serves each address 0..64.
std::vector<int> EndpointNumbers(const DeviceIpMap& map) {
    std::vector<int> numbers;
    for (int a = 0; a <= kMaxDeviceAddress; ++a)
        numbers.push_back(static_cast<int>(NetToHost32(map[a]) & 0xFF));
    return numbers;
}

}  // namespace

TEST(DeviceIpMap, LaterGroupsWinAndUnnamedAddressesGoToTheFirstEndpoint) {
    struct Row {
        const char* name;
        std::array<std::string, kEndpointCount> groups;
        std::map<int, int> notFirst;  // address -> endpoint number, where not endpoint 1
    };
    const Row rows[] = {
        {"first-run groups", {"1-64"}, {}},
        {"group 2 overrides group 1", {"1-64", "5"}, {{5, 2}}},
        {"nothing in group 1", {"", "", "7"}, {{7, 3}}},
        {"group 3 overrides group 2", {"", "10-12", "11"}, {{10, 2}, {11, 3}, {12, 2}}},
        {"address 64 and group 8",
         {"1-64", "60-64", "", "", "", "", "", "62"},
         {{60, 2}, {61, 2}, {62, 8}, {63, 2}, {64, 2}}},
        {"entry 0 named", {"", "", "", "0"}, {{0, 4}}},
        {"every group empty", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DeviceIpMap map;
        BuildDeviceIpMap(map, WithGroups(row.groups));
        // One element for each address from 0 to 64, all on endpoint 1 until the row's exceptions
        // replace them.
        std::vector<int> expected(kMaxDeviceAddress + 1, 1);
        for (const auto& [address, endpoint] : row.notFirst) expected[address] = endpoint;
        EXPECT_EQ(EndpointNumbers(map), expected);
    }
}

TEST(DeviceIpMap, EachBuildStartsAfresh) {
    DeviceIpMap map;
    // Address 0 is named by neither group, so a build that wrote only the named entries would
    // leave 99 there.
    map.entries.fill(InetAddr("127.0.0.99"));
    AppSettings settings = WithGroups({"1-64", "5"});
    BuildDeviceIpMap(map, settings);
    // With group 2 empty, address 5 has to fall back to endpoint 1 in the second build.
    settings.StringNum[1].clear();
    BuildDeviceIpMap(map, settings);
    EXPECT_EQ(EndpointNumbers(map), std::vector<int>(kMaxDeviceAddress + 1, 1));
}
