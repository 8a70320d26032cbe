// SPDX-License-Identifier: MIT
#include "measurements/measurement_writer.h"

#include "measurements/number_field.h"

namespace koax {

std::string MeasurementTable(const MeasurementSeries &points, std::string_view fieldSeparator,
                             std::string_view decimalSeparator)
{
    std::string table;
    table.append("x in cm").append(fieldSeparator).append("B in mT").append(fieldSeparator);
    table.append("\xCE\x94"
                 "B in mT\n");
    for (const MeasuredPoint &point : points) {
        table += ShortestNumberText(point.xCm, decimalSeparator);
        table += fieldSeparator;
        table += ShortestNumberText(point.millitesla, decimalSeparator);
        // An empty last field where no dB is given keeps every row three
        // fields wide, as a spreadsheet writes a column with empty cells.
        table += fieldSeparator;
        if (point.uncertaintyMillitesla)
            table += ShortestNumberText(*point.uncertaintyMillitesla, decimalSeparator);
        table += '\n';
    }
    return table;
}

std::string MeasurementCsvFile(const MeasurementSeries &points, std::string_view decimalSeparator)
{
    // As the curve export: Excel takes a CSV file without the byte-order mark
    // for the system's 8-bit code page and would garble "ΔB".
    const bool point = decimalSeparator == ".";
    return "\xEF\xBB\xBF" + MeasurementTable(points, point ? "," : ";", decimalSeparator);
}

} // namespace koax
