#pragma once
// The panel's own command line: --help and --version are answered before any window or
// display connection exists.

#include <functional>
#include <optional>

// The exit status when the command line asked for an answer (0, or 1 if it could not be
// printed); nothing when the panel is to start. Other arguments, such as Qt's own -platform
// or -style, are left to QApplication. installLanguage installs the translations of the
// panel's language once an application object exists, so the help is in that language.
std::optional<int> AnswerCommandLine(int argc, char* argv[],
                                     const std::function<void()>& installLanguage);
