// SPDX-License-Identifier: MIT
#include "tools/sweep_digests.h"

#include "pictures/field_line_tracer.h"

#include <QImage>

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace koax::sweep {
namespace {

// The digest's state: each word is xored in, the state multiplied by an odd
// constant (modulo 2^64) and rotated, all three bijections of the state; the
// finish spreads every bit over all 64 (the finaliser of splitmix64).
class Hasher
{
public:
    void add(std::uint64_t word)
    {
        m_state = std::rotl((m_state ^ word) * 0x9e3779b97f4a7c15ull, 29);
        ++m_words;
    }
    Digest finish() const
    {
        std::uint64_t z = m_state ^ m_words;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t m_state = 0xcbf29ce484222325ull;
    std::uint64_t m_words = 0;
};

const char *const DensityNames[] = {"niedrig", "mittel", "hoch"};

std::optional<LineDensity> DensityNamed(const std::string &name)
{
    for (int d = 0; d < 3; ++d)
        if (name == DensityNames[d])
            return static_cast<LineDensity>(d);
    return std::nullopt;
}

std::string Hex(Digest digest)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, digest);
    return text;
}

bool ParseHex(const std::string &text, Digest &digest)
{
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos)
        return false;
    digest = std::stoull(text, nullptr, 16);
    return true;
}

// The picture on white records the sums it asked for, the picture on black
// takes them back in the same order. Every kernel is a function of its
// arguments alone, so a sum taken back is the one the kernel would give again;
// one asked for at other arguments is computed.
struct Evaluation {
    long double w, v, u, radius;
    LoopFieldResult result;
};
// The two tracers go step by step in lockstep, so the record holds one step's
// sums at a time. The kernel is a plain function, so the record it writes to
// is reached through a thread-local pointer (a plain one: no initialisation
// to check at each of the tracer's many calls).
struct Replay {
    LoopFieldKernel kernel = LoopFieldExtended;
    std::vector<Evaluation> recorded;
    std::size_t next = 0; // the next record the picture on black takes back
    bool replaying = false;
    bool mismatch = false;
};
thread_local Replay *CurrentReplay = nullptr;

LoopFieldResult Shared(long double w, long double v, long double u, long double radius)
{
    Replay &replay = *CurrentReplay;
    if (!replay.replaying) {
        const LoopFieldResult r = replay.kernel(w, v, u, radius);
        replay.recorded.push_back({w, v, u, radius, r});
        return r;
    }
    if (replay.next == replay.recorded.size()) {
        replay.mismatch = true;
        return replay.kernel(w, v, u, radius);
    }
    const Evaluation &e = replay.recorded[replay.next++];
    if (e.w != w || e.v != v || e.u != u || e.radius != radius) {
        replay.mismatch = true;
        return replay.kernel(w, v, u, radius);
    }
    return e.result;
}

// Both grey-level pictures, the tracers in lockstep, the one on black with the
// sums of the one on white (the grey level never moves the tracer), and whether
// the two tracers asked for different points.
struct SharedTrace {
    PictureDigests digests;
    bool diverged;
};
SharedTrace TraceBoth(PictureSetting setting, LoopFieldKernel kernel)
{
    const int pd = setting.distancePosition;
    DrawingArea white, black;
    black.setBackground(Background::Black);
    const DensitySetting density = DensityFor(setting.density, pd);
    Replay replay;
    replay.kernel = kernel;
    CurrentReplay = &replay;
    FieldLineTracer onWhite(density, Shared), onBlack(density, Shared);
    const TraceSettings whiteSettings{HalfDistance(pd), true, Background::White};
    const TraceSettings blackSettings{HalfDistance(pd), true, Background::Black};
    while (!onWhite.finished() || !onBlack.finished()) {
        replay.recorded.clear();
        replay.next = 0;
        replay.replaying = false;
        onWhite.step(white, whiteSettings);
        replay.replaying = true;
        onBlack.step(black, blackSettings);
        // A sum the picture on black did not take back: the tracers parted.
        replay.mismatch = replay.mismatch || replay.next != replay.recorded.size();
    }
    CurrentReplay = nullptr;
    return {{ImageDigest(white.image()), ImageDigest(black.image()),
             LinesDigest(onWhite.lines()) ^ std::rotl(LinesDigest(onBlack.lines()), 1)},
            replay.mismatch};
}

std::vector<int> Grid(SliderRange range, int step)
{
    std::vector<int> values;
    for (int v = range.minimum; v < range.maximum; v += step)
        values.push_back(v);
    values.push_back(range.maximum);
    return values;
}

} // namespace

std::vector<PictureSetting> EveryPictureSetting()
{
    std::vector<PictureSetting> settings;
    for (int pd = DistanceSlider.minimum; pd <= DistanceSlider.maximum; ++pd)
        for (LineDensity d : {LineDensity::Low, LineDensity::Medium, LineDensity::High})
            settings.push_back({pd, d});
    return settings;
}

std::string Describe(PictureSetting setting)
{
    return "P_d=" + std::to_string(setting.distancePosition) + " " +
           DensityNames[static_cast<int>(setting.density)];
}

Digest ImageDigest(const QImage &image)
{
    Hasher hasher;
    hasher.add(static_cast<std::uint64_t>(image.width()) << 32 | image.height());
    hasher.add(image.format());
    // Row by row, two 32-bit pixels a word; an odd last pixel alone.
    const int bytes = image.width() * image.depth() / 8;
    for (int row = 0; row < image.height(); ++row) {
        const uchar *line = image.constScanLine(row);
        int i = 0;
        for (; i + 8 <= bytes; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, line + i, 8);
            hasher.add(word);
        }
        for (; i < bytes; ++i)
            hasher.add(line[i]);
    }
    return hasher.finish();
}

Digest LinesDigest(const std::vector<TracedLine> &lines)
{
    Hasher hasher;
    hasher.add(lines.size());
    for (const TracedLine &line : lines) {
        hasher.add(static_cast<std::uint64_t>(line.steps) << 8 |
                   static_cast<std::uint64_t>(line.end));
        hasher.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(line.lastPixel.x()))
                       << 32 |
                   static_cast<std::uint32_t>(line.lastPixel.y()));
    }
    return hasher.finish();
}

PictureDigests TracePicture(PictureSetting setting, LoopFieldKernel kernel)
{
    // A sum asked for at other points than on white is computed, so the
    // digests are the kernel's either way.
    return TraceBoth(setting, kernel).digests;
}

std::optional<PictureDigests> TraceReferencePicture(PictureSetting setting)
{
    const SharedTrace trace = TraceBoth(setting, LoopFieldExtended);
    if (trace.diverged)
        return std::nullopt;
    return trace.digests;
}

std::vector<int> ReadoutGridDistances()
{
    return Grid(DistanceSlider, 25);
}

std::vector<SliderPositions> ReadoutGrid(int distancePosition)
{
    std::vector<SliderPositions> grid;
    for (int ps : Grid(ProbeSlider, 8))
        for (int radius : Grid(RadiusSlider, 1))
            for (int turns : Grid(TurnsSlider, 50))
                for (int current : Grid(CurrentSlider, 70))
                    grid.push_back({distancePosition, ps, radius, turns, current});
    return grid;
}

std::vector<std::string> FluxDensityTexts(const std::vector<SliderPositions> &grid,
                                          LoopFieldKernel kernel)
{
    std::vector<std::string> texts;
    texts.reserve(grid.size());
    for (const SliderPositions &sliders : grid)
        texts.push_back(ReadoutTexts(sliders, ",", kernel).fluxDensity);
    return texts;
}

Digest TextsDigest(const std::vector<std::string> &texts)
{
    Hasher hasher;
    for (const std::string &text : texts) {
        // Eight bytes a word, the length last, so that no two lists of texts
        // run together into the same words.
        for (std::size_t i = 0; i < text.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, std::min<std::size_t>(8, text.size() - i));
            hasher.add(word);
        }
        hasher.add(text.size());
    }
    return hasher.finish();
}

std::optional<Record> ReadRecord(const std::string &path, std::string &error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    Record record;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        bool good = false;
        if (kind == "picture") {
            PictureRecord picture;
            std::string density, white, black, lines;
            fields >> picture.setting.distancePosition >> density >> white >> black >> lines;
            const std::optional<LineDensity> d = DensityNamed(density);
            good = fields && d && ParseHex(white, picture.digests.white) &&
                   ParseHex(black, picture.digests.black) && ParseHex(lines, picture.digests.lines);
            if (good) {
                picture.setting.density = *d;
                record.pictures.push_back(picture);
            }
        } else if (kind == "readout") {
            ReadoutRecord readout;
            std::string digest;
            fields >> readout.distancePosition >> readout.texts >> digest;
            good = fields && ParseHex(digest, readout.digest);
            if (good)
                record.readouts.push_back(readout);
        }
        std::string rest;
        if (!good || fields >> rest) {
            error = path + ":" + std::to_string(number) + ": malformed line \"" + line + "\"";
            return std::nullopt;
        }
    }
    return record;
}

bool WriteRecord(const std::string &path, const Record &record)
{
    std::ofstream out(path);
    out << "# The kernel sweep's digests, made with the extended-precision reference kernel by\n"
           "# tools/sweep-digests (see tools/sweep_digests.h); do not edit by hand.\n"
           "# picture P_d density white black lines: the grey-level pictures on white and on\n"
           "#   black and how their lines end;\n"
           "# readout P_d texts digest: the flux-density texts over the probe, radius, turns\n"
           "#   and current grid at that distance.\n";
    for (const PictureRecord &p : record.pictures)
        out << "picture " << p.setting.distancePosition << ' '
            << DensityNames[static_cast<int>(p.setting.density)] << ' ' << Hex(p.digests.white)
            << ' ' << Hex(p.digests.black) << ' ' << Hex(p.digests.lines) << '\n';
    for (const ReadoutRecord &r : record.readouts)
        out << "readout " << r.distancePosition << ' ' << r.texts << ' ' << Hex(r.digest) << '\n';
    out.close();
    return static_cast<bool>(out);
}

} // namespace koax::sweep
