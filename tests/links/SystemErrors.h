#pragma once
// Texts the system gives for failures the link tests cause on purpose.
#include <string>

// The reason bind gives for a port that another socket holds.
std::string AddressInUseReason();
