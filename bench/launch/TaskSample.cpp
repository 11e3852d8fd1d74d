/*
 * Reads per-thread CPU time and context switches from /proc and does arithmetic on the results. A
 * caller samples a process twice, takes the Difference and may sum it with Total.
 */
#include "launch/TaskSample.h"

#include <dirent.h>

#include <fstream>
#include <sstream>

namespace {
std::string TaskFile(pid_t pid, const std::string& tid, const char* name) {
    return "/proc/" + std::to_string(pid) + "/task/" + tid + "/" + name;
}

// The key starts with a newline because "voluntary_ctxt_switches:" is also the tail of
// "nonvoluntary_ctxt_switches:"; the anchor keeps the two apart. An absent field counts as 0.
long StatusField(const std::string& status, const std::string& field) {
    const std::string key = "\n" + field + ":";
    const size_t at = status.find(key);
    return at == std::string::npos ? 0 : std::stol(status.substr(at + key.size()));
}
}  // namespace

TaskSample SampleTasks(pid_t pid) {
    TaskSample sample;
    DIR* tasks = opendir(("/proc/" + std::to_string(pid) + "/task").c_str());
    // A process that is gone gives an empty sample.
    if (!tasks) return sample;
    while (const dirent* entry = readdir(tasks)) {
        const std::string tid = entry->d_name;
        if (tid == "." || tid == "..") continue;
        TaskUse use;
        std::ifstream(TaskFile(pid, tid, "comm")) >> use.name;
        // The first number in schedstat is the time spent on the CPU, in nanoseconds. If the
        // thread ends before its files are opened, its figures stay 0.
        std::ifstream(TaskFile(pid, tid, "schedstat")) >> use.cpuNs;
        std::stringstream status;
        status << std::ifstream(TaskFile(pid, tid, "status")).rdbuf();
        use.switches = StatusField(status.str(), "voluntary_ctxt_switches") +
                       StatusField(status.str(), "nonvoluntary_ctxt_switches");
        sample[static_cast<pid_t>(std::stol(tid))] = use;
    }
    closedir(tasks);
    return sample;
}

TaskSample Difference(const TaskSample& earlier, const TaskSample& later) {
    TaskSample difference;
    // Walks the later sample only, so threads that ended in between drop out. A thread at 300 ns
    // earlier and 500 ns later yields 200.
    for (const auto& [tid, use] : later) {
        TaskUse change = use;
        if (const auto before = earlier.find(tid); before != earlier.end()) {
            change.cpuNs -= before->second.cpuNs;
            change.switches -= before->second.switches;
        }
        difference[tid] = change;
    }
    return difference;
}

TaskUse Total(const TaskSample& sample) {
    TaskUse total{"all", 0, 0};
    for (const auto& [tid, use] : sample) {
        total.cpuNs += use.cpuNs;
        total.switches += use.switches;
    }
    return total;
}
