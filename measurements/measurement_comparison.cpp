// SPDX-License-Identifier: MIT
#include "measurements/measurement_comparison.h"

#include "field/number_text.h"
#include "field/probe_line.h"
#include "measurements/number_field.h"

namespace koax {

// Sets each measured point beside the field the model gives at its x, then writes the pairs out as
// delimited text. CompareWithModel keeps the order of the points and copies each one whole, and
// MeasurementComparisonTable works from that result alone, without the sliders.
std::vector<ComparedPoint> CompareWithModel(const MeasurementSeries &points,
                                            const SliderPositions &sliders)
{
    std::vector<ComparedPoint> compared;
    compared.reserve(points.size());
    for (const MeasuredPoint &point : points) {
        const double model = ProbeLineFieldAt(sliders, point.xCm).magnitude;
        compared.push_back({point, model, DeviationPercent(point.millitesla, model)});
    }
    return compared;
}

std::string MeasurementComparisonTable(const std::vector<ComparedPoint> &points, TableFormat format,
                                       const ComparisonColumnNames &names)
{
    const std::string_view sep = format.fieldSeparator;
    const std::string_view dec = format.decimalSeparator;
    std::string table;
    for (std::size_t i = 0; i < names.size(); ++i)
        table.append(names[i]).append(i + 1 < names.size() ? sep : "\n");
    for (const ComparedPoint &compared : points) {
        const MeasuredPoint &point = compared.point;
        table.append(ShortestNumberText(point.xCm, dec)).append(sep);
        table.append(ShortestNumberText(point.millitesla, dec)).append(sep);
        // A value that is absent leaves its field empty, but the separators around it are written
        // regardless, so each line keeps five fields. With ";" and a decimal point, a point with
        // neither dB nor deviation reads like "2;1.5;;1.48;".
        if (point.uncertaintyMillitesla)
            table += ShortestNumberText(*point.uncertaintyMillitesla, dec);
        table.append(sep).append(FormatGeneral(compared.modelMillitesla, dec, 6)).append(sep);
        if (compared.deviationPercent)
            table += FormatFixed(*compared.deviationPercent, 15, 2, dec);
        table += '\n';
    }
    return table;
}

} // namespace koax
