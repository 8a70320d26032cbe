// SPDX-License-Identifier: MIT
#pragma once

// The kernel sweep's record: for every field-line picture (every distance
// position and density, grey levels on white and on black) a digest of its
// pixels and of how each of its lines ends, and for every distance of the
// readout grid a digest of the flux-density texts over the other four sliders,
// all made with the extended-precision reference kernel (LoopFieldExtended).
// tools/sweep-digests writes the file tests/pictures/kernel_sweep_digests.txt;
// the sweep test traces every picture and text again with each path of the
// shipped kernel and compares with it, so that CI need not trace with the slow
// reference.
//
// A digest is 64 bits. Each word the digest takes in moves its state through a
// bijection, so a single changed pixel, line end or text always changes the
// digest; any other change leaves it as it was with odds of about 2^-64.

#include "field/line_density.h"
#include "field/loop_field.h"
#include "field/readout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QImage;

namespace koax {
struct TracedLine;
} // namespace koax

namespace koax::sweep {

using Digest = std::uint64_t;

// One picture of the sweep: the distance slider's position and the density.
struct PictureSetting {
    int distancePosition = 0;
    LineDensity density = LineDensity::Low;
    bool operator==(const PictureSetting &) const = default;
};

// All of them, distance by distance, each with "niedrig", "mittel", "hoch".
std::vector<PictureSetting> EveryPictureSetting();
// "P_d=100 mittel".
std::string Describe(PictureSetting setting);

// The picture's grey-level pixels on white and on black and its lines.
struct PictureDigests {
    Digest white = 0;
    Digest black = 0;
    Digest lines = 0;
    bool operator==(const PictureDigests &) const = default;
};

Digest ImageDigest(const QImage &image);
Digest LinesDigest(const std::vector<TracedLine> &lines);

// Traces the picture on white and on black with the kernel given. The grey
// level never moves the tracer, so the picture on black takes the sums of the
// picture on white back instead of computing them again (with the extended
// reference in half its time, with the shipped kernel in three quarters).
PictureDigests TracePicture(PictureSetting setting, LoopFieldKernel kernel);
// The same with the extended reference; empty if the two tracers asked for
// different points, which tools/sweep-digests reports.
std::optional<PictureDigests> TraceReferencePicture(PictureSetting setting);

// The readout grid: its distances, and at one of them every position of the
// probe, radius, turns and current sliders on the grid, in order; the
// flux-density texts (decimal comma) at the positions given.
std::vector<int> ReadoutGridDistances();
std::vector<SliderPositions> ReadoutGrid(int distancePosition);
std::vector<std::string> FluxDensityTexts(const std::vector<SliderPositions> &grid,
                                          LoopFieldKernel kernel);
Digest TextsDigest(const std::vector<std::string> &texts);

// The digests of the file.
struct PictureRecord {
    PictureSetting setting;
    PictureDigests digests;
};
struct ReadoutRecord {
    int distancePosition = 0;
    int texts = 0; // how many texts the digest covers
    Digest digest = 0;
};
struct Record {
    std::vector<PictureRecord> pictures;
    std::vector<ReadoutRecord> readouts;
};

// Reads the file; empty, with the reason in error, if it cannot be read or a
// line is malformed.
std::optional<Record> ReadRecord(const std::string &path, std::string &error);
bool WriteRecord(const std::string &path, const Record &record);

} // namespace koax::sweep
