#pragma once
// UTF-8, the program's text, to and from the UTF-16 of the system's wide calls.
#include <string>
#include <string_view>

std::wstring Widened(std::string_view utf8);
std::string Narrowed(std::wstring_view wide);
