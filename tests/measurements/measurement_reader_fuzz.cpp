// SPDX-License-Identifier: MIT
// Every input is read without crashing, hanging or leaking (the sanitizers
// and libFuzzer watch that), and what is read holds what the reader
// promises: every point kept is inside the range, finite, with B and dB not
// negative; every error names a row of the text, or the text as a whole when
// it was refused; the points saved as CSV in either form reopen unchanged and
// without errors; no row an error quotes is longer than the text.
#include "measurements/measurement_reader.h"
#include "measurements/measurement_writer.h"
#include "tests/fuzz/fuzz_fail.h"
#include "tests/fuzz/unit_processor_limit.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const koax::fuzz::UnitProcessorLimit limit;
    using namespace koax;
    using fuzz::Fail;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    // The radius from the input's length, so that every range is tried.
    const int radius = 5 + static_cast<int>(size % 26);
    const PositionRange range = DrawnPositionRange(radius);
    const MeasurementReadResult read = ReadMeasurements(text, range);

    // Rows are lines: "\r\n", "\n" and "\r" each end one.
    std::size_t lines = 1;
    for (std::size_t i = 0; i < size; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= size || text[i + 1] != '\n')))
            ++lines;

    if (read.refused && (!read.points.empty() || read.errors.size() != 1))
        Fail("a refused text with points or more than one error");
    if (read.points.size() + read.errors.size() > lines ||
        read.points.size() > static_cast<std::size_t>(MaxMeasurementRows))
        Fail("more points and errors than rows");
    for (const MeasuredPoint &p : read.points) {
        if (!(p.xCm >= range.lowCm && p.xCm <= range.highCm))
            Fail("a point outside the range");
        if (!std::isfinite(p.millitesla) || p.millitesla < 0)
            Fail("a flux density that is negative or not finite");
        if (p.uncertaintyMillitesla &&
            (!std::isfinite(*p.uncertaintyMillitesla) || *p.uncertaintyMillitesla < 0))
            Fail("an uncertainty that is negative or not finite");
    }
    int lastRow = 0;
    for (const MeasurementError &e : read.errors) {
        if (e.row < 0 || static_cast<std::size_t>(e.row) > lines)
            Fail("an error outside the rows");
        if (!read.refused && e.row <= lastRow)
            Fail("row errors out of order");
        lastRow = e.row;
        if (e.row > 0 && e.line.size() > text.size())
            Fail("a row longer than the text it came from");
    }

    for (const char *decimal : {",", "."}) {
        const MeasurementReadResult again =
            ReadMeasurements(MeasurementCsvFile(read.points, decimal), range);
        if (!again.errors.empty() || again.points != read.points)
            Fail("the points saved do not reopen unchanged");
    }
    return 0;
}
