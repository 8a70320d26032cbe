// SPDX-License-Identifier: MIT
// A limit on the processor time of one fuzz unit, in place of libFuzzer's
// -timeout, which measures the wall clock: at the lowest priority beside a
// busy machine a unit of a tenth of a second can wait many seconds for a
// core. Processor time (user and system, ITIMER_PROF) is what the process
// itself spends, so the limit holds a sound decoder to the same verdict on an
// idle and on a loaded machine, and still stops a hang or a quadratic input.
//
// The timer ticks once a second of processor time for the whole run, so that
// a unit costs no system call: each unit only counts itself. A tick that finds
// the same unit running as UnitProcessorSeconds ticks before means that unit
// has run for at least that long; it ends with one line and abort(), which
// libFuzzer reports as a crash and keeps the input for. libFuzzer itself uses
// SIGALRM and ITIMER_REAL for its own limit, never SIGPROF (checked when the
// handler goes in).
#pragma once

#include <csignal>
#include <cstdlib>
#include <sys/time.h>
#include <unistd.h>

// The limit's own code is kept out of libFuzzer's coverage, so that it
// neither counts as a feature of the decoder nor changes which inputs the
// fuzzer keeps: a run goes the same way as without it.
#define KOAX_FUZZ_UNCOUNTED __attribute__((noinline, no_sanitize("coverage")))

namespace koax::fuzz {

// Far more than the slowest unit of a sound decoder takes (under a second
// with the sanitizers), far less than anyone would wait for a hang.
constexpr int UnitProcessorSeconds = 10;

inline volatile std::sig_atomic_t unitNumber = 0;  // counts the units begun
inline volatile std::sig_atomic_t unitRunning = 0; // 1 inside a unit

KOAX_FUZZ_UNCOUNTED inline void WriteLine(const char *line, std::size_t length)
{
    // write() is safe in a signal handler; its result cannot help here.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, length);
}

KOAX_FUZZ_UNCOUNTED inline void ProcessorTick(int)
{
    static std::sig_atomic_t seen = -1;
    static int ticks = 0;
    if (!unitRunning || unitNumber != seen) {
        seen = unitRunning ? unitNumber : -1;
        ticks = 0;
        return;
    }
    if (++ticks < UnitProcessorSeconds)
        return;
    static const char line[] = "unit exceeded 10 s of processor time\n";
    static_assert(UnitProcessorSeconds == 10, "the line names the limit");
    WriteLine(line, sizeof line - 1);
    std::abort();
}

// One unit: the limit holds from its construction to its end.
class UnitProcessorLimit
{
public:
    KOAX_FUZZ_UNCOUNTED UnitProcessorLimit()
    {
        static const bool armed = [] {
            struct sigaction action {};
            action.sa_handler = ProcessorTick;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            struct sigaction previous {};
            // Nobody else (libFuzzer, the sanitizers) may have wanted SIGPROF.
            if (sigaction(SIGPROF, &action, &previous) != 0 || previous.sa_handler != SIG_DFL)
                return false;
            const itimerval everySecond{{1, 0}, {1, 0}};
            return setitimer(ITIMER_PROF, &everySecond, nullptr) == 0;
        }();
        if (!armed) {
            static const char line[] = "SIGPROF is taken already: no limit on processor time\n";
            WriteLine(line, sizeof line - 1);
            std::abort();
        }
        unitNumber = (unitNumber + 1) & 0x3fffffff; // never negative, never past INT_MAX
        unitRunning = 1;
    }
    KOAX_FUZZ_UNCOUNTED ~UnitProcessorLimit() { unitRunning = 0; }
    UnitProcessorLimit(const UnitProcessorLimit &) = delete;
    UnitProcessorLimit &operator=(const UnitProcessorLimit &) = delete;
};

} // namespace koax::fuzz
