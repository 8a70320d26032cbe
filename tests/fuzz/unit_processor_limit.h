// SPDX-License-Identifier: MIT
// A limit on the processor time of one fuzz unit, in place of libFuzzer's
// -timeout, which measures the wall clock: at the lowest priority beside a
// busy machine a unit of a tenth of a second can wait many seconds for a
// core. Processor time (user and system, ITIMER_PROF) is what the unit
// itself spends, so the limit holds a sound decoder to the same verdict on
// an idle and on a loaded machine, and still stops a hang or a quadratic
// input. Past it the unit ends with one line and abort(), which libFuzzer
// reports as a crash and keeps the input for. libFuzzer itself uses SIGALRM
// and ITIMER_REAL for its own limit, never SIGPROF.
#pragma once

#include <csignal>
#include <cstdlib>
#include <sys/time.h>
#include <unistd.h>

namespace koax::fuzz {

// Far more than the slowest unit of a sound decoder takes (under a second
// with the sanitizers), far less than anyone would wait for a hang.
constexpr int UnitProcessorSeconds = 10;

inline void UnitPastLimit(int)
{
    static const char line[] = "unit exceeded 10 s of processor time\n";
    static_assert(UnitProcessorSeconds == 10, "the line names the limit");
    // write() is safe in a signal handler; its result cannot help here.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
    std::abort();
}

// Armed for the lifetime of the object: one unit.
class UnitProcessorLimit
{
public:
    UnitProcessorLimit()
    {
        static const bool installed = [] {
            struct sigaction action {};
            action.sa_handler = UnitPastLimit;
            sigemptyset(&action.sa_mask);
            struct sigaction previous {};
            // Nobody else (libFuzzer, the sanitizers) may have wanted SIGPROF.
            return sigaction(SIGPROF, &action, &previous) == 0 && previous.sa_handler == SIG_DFL;
        }();
        if (!installed) {
            static const char line[] = "SIGPROF is taken already: no limit on processor time\n";
            [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
            std::abort();
        }
        const itimerval limit{{0, 0}, {UnitProcessorSeconds, 0}};
        setitimer(ITIMER_PROF, &limit, nullptr);
    }
    ~UnitProcessorLimit()
    {
        const itimerval off{};
        setitimer(ITIMER_PROF, &off, nullptr);
    }
    UnitProcessorLimit(const UnitProcessorLimit &) = delete;
    UnitProcessorLimit &operator=(const UnitProcessorLimit &) = delete;
};

} // namespace koax::fuzz
