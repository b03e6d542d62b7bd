#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace monkey {

// A hang must fail the run, not stall it: a thread of its own aborts when one action has not
// returned in time.
class TWatchdog {
public:
    explicit TWatchdog(std::chrono::seconds patience)
        : limit(patience), thread([this] { Watch(); }) {}

    ~TWatchdog() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }

    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;

    void Begin(std::string action) {
        const std::lock_guard lock(mutex);
        what = std::move(action);
        started = Clock::now();
        busy = true;
    }

    void End() {
        const std::lock_guard lock(mutex);
        busy = false;
    }

private:
    using Clock = std::chrono::steady_clock;

    void Watch() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            wake.wait_for(lock, std::chrono::milliseconds(250));
            if (busy && Clock::now() - started > limit) {
                std::fprintf(stderr,
                             "FAIL!  : the window hangs: %s has not returned after %lld s\n",
                             what.c_str(), static_cast<long long>(limit.count()));
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const std::chrono::seconds limit;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool busy = false;
    Clock::time_point started;
    std::string what;
    std::thread thread;  // last, so that it starts after what it reads
};

}  // namespace monkey
