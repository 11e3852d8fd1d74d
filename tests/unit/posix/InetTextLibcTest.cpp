// Dotted address text read as the C library reads it (inet_addr of POSIX).
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "model/InetText.h"

// Every text of up to six characters over an alphabet that reaches each branch of the parser
// (bases, separators, blanks, part limits) reads exactly as the C library reads it.
TEST(InetText, AgreesWithTheCLibraryOnEveryShortText) {
    constexpr std::string_view kAlphabet = "0178.x f";
    std::string text;
    const std::function<void()> extend = [&] {
        EXPECT_EQ(InetAddr(text), inet_addr(text.c_str())) << '"' << text << '"';
        if (text.size() == 6) return;
        for (char c : kAlphabet) {
            text.push_back(c);
            extend();
            text.pop_back();
        }
    };
    extend();
    for (const char* text : {"4294967295", "4294967296", "0xffffffff", "0x100000000", "1.16777215",
                             "1.16777216", "1.2.65536", "255.255.255.255", "99999999999999999999",
                             "1.2.3.4 trailing", "1.2.3.4\tx"}) {
        EXPECT_EQ(InetAddr(text), inet_addr(text)) << text;
    }
}
