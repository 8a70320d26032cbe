// SPDX-License-Identifier: MIT
// Writes the kernel sweep's digests (tools/sweep_digests.h): every field-line
// picture and the readout grid's texts, made with the extended-precision
// reference kernel, on every core (about three minutes of processor time).
// Run it when a picture or a readout text changes on purpose, check that the
// change is the one intended, and commit the file with the change:
//
//   cmake --build build --target sweep-digests && build/tools/sweep-digests
//
// Without an argument it writes tests/pictures/kernel_sweep_digests.txt in the
// source tree; an argument names another file.

#include "tools/sweep_digests.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char *argv[])
{
    using namespace koax::sweep;
    if (argc > 2) {
        std::fputs("usage: sweep-digests [FILE]\n", stderr);
        return 2;
    }
    const std::string path = argc == 2 ? argv[1] : KOAX_SWEEP_DIGESTS;

    const std::vector<PictureSetting> settings = EveryPictureSetting();
    const std::vector<int> distances = ReadoutGridDistances();
    Record record;
    record.pictures.resize(settings.size());
    record.readouts.resize(distances.size());
    std::atomic<std::size_t> next = 0;
    std::atomic<int> done = 0;
    std::atomic<bool> diverged = false;
    // Pictures and readout distances from one queue, the readouts last.
    const std::size_t jobs = settings.size() + distances.size();
    auto work = [&] {
        for (std::size_t i = next++; i < jobs; i = next++) {
            if (i < settings.size()) {
                const auto digests = TraceReferencePicture(settings[i]);
                if (!digests) {
                    std::fprintf(stderr, "sweep-digests: %s: the two reference tracers diverged\n",
                                 Describe(settings[i]).c_str());
                    diverged = true;
                    continue;
                }
                record.pictures[i] = {settings[i], *digests};
            } else {
                const int pd = distances[i - settings.size()];
                const std::vector<std::string> texts =
                    FluxDensityTexts(ReadoutGrid(pd), koax::LoopFieldExtended);
                record.readouts[i - settings.size()] = {pd, static_cast<int>(texts.size()),
                                                        TextsDigest(texts)};
            }
            const int finished = ++done;
            if (finished % 100 == 0)
                std::fprintf(stderr, "sweep-digests: %d of %zu\n", finished, jobs);
        }
    };
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
        workers.emplace_back(work);
    for (std::thread &w : workers)
        w.join();
    if (diverged)
        return 1;
    if (!WriteRecord(path, record)) {
        std::fprintf(stderr, "sweep-digests: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("sweep-digests: %zu pictures and %zu readout distances written to %s\n",
                record.pictures.size(), record.readouts.size(), path.c_str());
    return 0;
}
