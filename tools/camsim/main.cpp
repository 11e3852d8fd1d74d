// dravent-camsim: a Pelco D and Pelco P camera simulator for installers and for end-to-end tests.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DraventVersion.h"
#include "OnvifOptions.h"
#include "OnvifSimulator.h"
#include "Options.h"
#include "Simulator.h"
#include "ViscaOptions.h"
#include "ViscaSimulator.h"

namespace {

// Parses the ONVIF command line and runs that simulator. Help goes to stdout with a success
// status, errors to stderr with kExitUsage, so output read by a script stays free of messages.
int RunOnvif(const std::vector<std::string>& args) {
    const ParsedOnvifArguments parsed =
        ParseOnvifArguments(args, std::getenv(kOnvifPasswordVariable));
    switch (parsed.outcome) {
        case ParsedOnvifArguments::Outcome::Help:
            std::printf("%s", OnvifHelpText().c_str());
            return kExitOk;
        case ParsedOnvifArguments::Outcome::Error:
            std::fprintf(stderr, "dravent-camsim: %s\n%s\n", parsed.error.c_str(),
                         "usage: dravent-camsim --onvif [options]; --onvif --help lists them");
            return kExitUsage;
        case ParsedOnvifArguments::Outcome::Run: break;
    }
    return RunOnvifSimulator(parsed.options);
}

int RunVisca(const std::vector<std::string>& args) {
    const ParsedViscaArguments parsed = ParseViscaArguments(args);
    switch (parsed.outcome) {
        case ParsedViscaArguments::Outcome::Help:
            std::printf("%s", ViscaHelpText().c_str());
            return kExitOk;
        case ParsedViscaArguments::Outcome::Error:
            std::fprintf(stderr, "dravent-camsim: %s\n%s\n", parsed.error.c_str(),
                         "usage: dravent-camsim --visca [options]; --visca --help lists them");
            return kExitUsage;
        case ParsedViscaArguments::Outcome::Run: break;
    }
    return RunViscaSimulator(parsed.options);
}

}  // namespace

int main(int argc, char** argv) {
    // A script that reads the output sees every line as soon as it is printed.
    if (std::setvbuf(stdout, nullptr, _IOLBF, 0) != 0) {
        std::fprintf(stderr, "dravent-camsim: cannot line-buffer the output\n");
        return kExitFailure;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (WantsOnvif(args)) return RunOnvif(args);
    if (WantsVisca(args)) return RunVisca(args);
    const ParsedArguments parsed = ParseArguments(args);
    switch (parsed.outcome) {
        case ParsedArguments::Outcome::Help: std::printf("%s", HelpText().c_str()); return kExitOk;
        case ParsedArguments::Outcome::Version:
            std::printf("dravent-camsim %s\n", kDraventVersion);
            return kExitOk;
        case ParsedArguments::Outcome::Error:
            std::fprintf(stderr, "dravent-camsim: %s\n%s\n", parsed.error.c_str(),
                         UsageLine().c_str());
            return kExitUsage;
        case ParsedArguments::Outcome::Run: break;
    }
    return RunSimulator(parsed.options);
}
