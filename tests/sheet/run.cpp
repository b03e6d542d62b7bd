/*
 * Starts a program with a controlled environment, gathers its two output streams through pipes and
 * reports how it ended. RunProgram does the work in a fixed order: prepare the strings, fork,
 * redirect and exec in the child, drain both pipes in the parent, and only then wait. RunSheet is
 * the same call with the sheet tool filled in. EngineSeries draws equations directly from the
 * engine in this process, and TsvLines and Lines bring both sides into a form that can be
 * compared.
 */
#include "run.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

#include "tarnello/engine.hpp"

extern char** environ;

namespace sheet_test {

namespace {

// The equals signs keep other names that merely begin with LANG from matching.
bool IsLocaleVariable(std::string_view entry) {
    return entry.starts_with("LC_") || entry.starts_with("LANG=") || entry.starts_with("LANGUAGE=");
}

bool IsSessionVariable(std::string_view entry) {
    return entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=") ||
           entry.starts_with("QT_QPA_PLATFORM=") || entry.starts_with("XDG_RUNTIME_DIR=");
}

}  // namespace

TRun RunProgram(std::string program, const Args& args, const TRunOptions& options) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!IsLocaleVariable(*entry) && !IsSessionVariable(*entry)) env.emplace_back(*entry);
    if (options.locale.empty())
        env.emplace_back("LC_ALL=C");
    else
        env.insert(env.end(), options.locale.begin(), options.locale.end());
    env.insert(env.end(), options.env.begin(), options.env.end());

    // argv and envp point into program, argCopies and env, so those strings must not change from
    // here to the exec. Building them before the fork spares the child the allocations.
    std::vector<char*> argv;
    argv.push_back(program.data());
    std::vector<std::string> argCopies = args;
    for (std::string& arg : argCopies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int out[2];
    int err[2];
    // Close-on-exec keeps the pipe ends out of the new program; dup2 clears the flag on its copies
    // at 1 and 2.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) std::abort();
    const pid_t pid = fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        if (options.stdoutFile.empty()) {
            dup2(out[1], STDOUT_FILENO);
        } else {
            const int file = open(options.stdoutFile.c_str(), O_WRONLY | O_CLOEXEC);
            if (file < 0 || dup2(file, STDOUT_FILENO) < 0) _exit(126);
        }
        dup2(err[1], STDERR_FILENO);
        // After the redirections, so that a test can close 1 or 2 as well.
        for (const int fd : options.closed) close(fd);
        // An ignored signal stays ignored across exec.
        if (options.ignoreSigpipe) std::signal(SIGPIPE, SIG_IGN);
        const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
        if (options.fileSizeLimit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(126);
        // A bare name, such as a poppler tool that was missing when the build was configured, is
        // looked up on the PATH now.
        if (program.find('/') == std::string::npos)
            execvpe(argv[0], argv.data(), envp.data());
        else
            execve(argv[0], argv.data(), envp.data());
        // On the child's stderr, so that a test whose helper program is missing fails saying why.
        std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
        // _exit skips the exit handlers copied from the test process.
        _exit(127);
    }
    // While the parent held a write end, read would never report the end of the stream.
    close(out[1]);
    close(err[1]);

    TRun run;
    // Both pipes are watched together; reading one to its end first could block a child that has
    // filled the other.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            std::abort();
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) sinks[i]->append(buffer, static_cast<std::size_t>(n));
            const bool enough = i == 0 && options.keepLines > 0 &&
                                static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(),
                                                                    '\n')) >= options.keepLines;
            if (n <= 0 || enough) {
                close(fds[i].fd);
                // poll skips negative descriptors, and the loop ends once both are negative.
                fds[i].fd = -1;
            }
        }
    }
    // The child's counters, read while it is still there to be read: waited for, not reaped.
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0)
        if (errno != EINTR) std::abort();
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    // The prefix is seven characters long. If the file cannot be read, writeCalls stays -1.
    for (std::string line; std::getline(io, line);)
        if (line.starts_with("syscw: ")) run.writeCalls = std::stoll(line.substr(7));
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) std::abort();
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return run;
}

TRun RunSheet(const Args& args, const TRunOptions& options) {
    return RunProgram(TARNELLO_SHEET, args, options);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}
std::vector<std::pair<std::string, std::string>> EngineSeries(const TSeries& series,
                                                              std::int32_t first) {
    // A named object, so it lasts through each NewEquation call below.
    const tarnello_u1::TResultFormatScope format(series.decimal, series.separator);
    tarnello_u1::SeedRandom(series.seed);
    std::vector<std::pair<std::string, std::string>> lines;
    // first only shortens the loop; NewEquation still receives the full count.
    const std::int32_t n = first > 0 ? first : series.count;
    for (std::int32_t i = 0; i < n; ++i) {
        std::string equation;
        std::string solution;
        tarnello_u1::NewEquation(series.level, series.count, equation, solution);
        lines.emplace_back(equation, solution);
    }
    return lines;
}

std::vector<std::string> TsvLines(const std::vector<std::pair<std::string, std::string>>& series) {
    std::vector<std::string> lines;
    for (const auto& [equation, solution] : series) lines.push_back(equation + "\t" + solution);
    return lines;
}

}  // namespace sheet_test
