#pragma once

// Runs a program as a child process with an environment of the test's choosing, and draws the
// series the engine gives in this process, to compare the two.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sheet_test {

using Args = std::vector<std::string>;

struct TRun {
    bool exited = false;
    int status = -1;  // the exit status when exited, else the signal that ended the process
    std::string out;
    std::string err;
    std::int64_t writeCalls = -1;  // write system calls the process made, from /proc/PID/io
};

struct TRunOptions {
    // Replaces every locale variable of the test's own environment; empty means LC_ALL=C.
    std::vector<std::string> locale;
    bool ignoreSigpipe = false;
    // Close the read end of stdout once this many lines have arrived, as `head` does.
    std::size_t keepLines = 0;
    // Added to an environment that never has a display, a Qt platform or a runtime folder of its
    // own, as in a cron job.
    std::vector<std::string> env;
    rlim_t fileSizeLimit = RLIM_INFINITY;
    // Opened for writing as the child's stdout instead of the pipe, such as /dev/full.
    std::string stdoutFile;
    // Descriptors the child starts with closed.
    std::vector<int> closed;
};

// A bare program name is looked up on the PATH.
TRun RunProgram(std::string program, const Args& args, const TRunOptions& options = {});
TRun RunSheet(const Args& args, const TRunOptions& options = {});

std::vector<std::string> Lines(const std::string& text);

template <class TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& info) {
    return info.param.name;
}

struct TSeries {
    std::int32_t level = 3;
    std::int32_t count = 10;
    std::uint32_t seed = 0;
    bool decimal = false;
    std::string separator = ".";
};

// The first `first` equations of the series, as the window's series would draw them.
std::vector<std::pair<std::string, std::string>> EngineSeries(const TSeries& series,
                                                              std::int32_t first = 0);

std::vector<std::string> TsvLines(const std::vector<std::pair<std::string, std::string>>& series);

}  // namespace sheet_test
