#pragma once
// What each thread of a process has used so far, from /proc: CPU time and how often it was
// switched out (each wake-up ends in one).
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>

struct TaskUse {
    std::string name;
    int64_t cpuNs = 0;
    long switches = 0;  // voluntary and involuntary
};

using TaskSample = std::map<pid_t, TaskUse>;

TaskSample SampleTasks(pid_t pid);
// later minus earlier, thread by thread; threads born in between count from 0.
TaskSample Difference(const TaskSample& earlier, const TaskSample& later);
TaskUse Total(const TaskSample& sample);
