// SPDX-License-Identifier: MIT
#include "field/probe_curve.h"

#include "field/number_text.h"
#include "field/pixel_scale.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace koax {

namespace {

// The magnitude of a field given by its axial and across sums.
double Magnitude(double axial, double across)
{
    return std::sqrt(axial * axial + across * across);
}

template <class Fields>
void AppendFields(std::string &table, const Fields &fields, std::string_view separator)
{
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first)
            table += separator;
        table += field;
        first = false;
    }
    table += '\n';
}

void AppendLine(std::string &table, std::initializer_list<std::string_view> fields,
                std::string_view separator)
{
    AppendFields(table, fields, separator);
}

void AppendLine(std::string &table, const std::vector<std::string> &fields,
                std::string_view separator)
{
    AppendFields(table, fields, separator);
}

} // namespace

std::vector<ProbeCurveSample> ProbeCurve(const SliderPositions &sliders, LoopFieldKernel kernel)
{
    const BasicCoilPair<double> coils = ReadoutCoilPair(sliders);
    const double rho = ProbeOffsetMetres(sliders);
    // The factor in the order the readout forms it, so that the mid-plane
    // value is the same number.
    const double scale = TeslaPerSum(sliders);

    std::vector<ProbeCurveSample> samples(ProbeCurveSamples);
    for (int column = 0; column < ProbeCurveSamples; ++column) {
        ProbeCurveSample &sample = samples[column];
        sample.column = column;
        sample.positionRadii = (column - CentreColumn) / 100.0;
        sample.positionCm = (column - CentreColumn) * sliders.radius / 100.0;
        const double x = sample.positionRadii * coils.radius;
        const CoilFields fields = CoilFieldsAt(coils, x, rho, 0.0, kernel);
        const PairComponents<double> pair = PairSum<double>(fields);
        const auto a1 = static_cast<double>(fields.left.AxialSum);
        const auto v1 = static_cast<double>(fields.left.VSum);
        const auto a2 = static_cast<double>(fields.right.AxialSum);
        const auto v2 = static_cast<double>(fields.right.VSum);
        sample.leftMillitesla = scale * Magnitude(a1, v1) * 1000;
        sample.rightMillitesla = scale * Magnitude(a2, v2) * 1000;
        sample.pairMillitesla = scale * Magnitude(pair.axial, pair.across) * 1000;
        // The sums are for the sense in which the field at a loop's centre
        // points towards -x; turned round, it points along +x.
        sample.axialMillitesla = -scale * pair.axial * 1000;
        sample.radialMillitesla = -scale * pair.across * 1000;
    }
    return samples;
}

std::string ProbeCurveTable(const SliderPositions &sliders,
                            const std::vector<ProbeCurveSample> &samples, TableFormat format)
{
    const std::string_view sep = format.fieldSeparator;
    const std::string_view dec = format.decimalSeparator;
    const auto fixed2 = [dec](double value) { return FormatFixed(value, 15, 2, dec); };
    const auto flux = [dec](double value) { return FormatGeneral(value, dec, 6); };

    std::string table;
    AppendLine(table, {"Größe", "Wert", "Einheit"}, sep);
    AppendLine(table, {"Radius R", FormatInteger(sliders.radius), "cm"}, sep);
    AppendLine(table, {"Windungszahl n", FormatInteger(sliders.turns), ""}, sep);
    AppendLine(table, {"Stromstärke I", FormatGeneral(sliders.current / 100.0, dec), "A"}, sep);
    AppendLine(table, {"Abstand der Spulen", fixed2(sliders.distance / 100.0), "R"}, sep);
    AppendLine(table,
               {"Abstand der Messlinie von der Achse",
                FormatFixed(static_cast<long double>(std::abs(sliders.probe - ProbeAxisPosition)) /
                                ProbePositionsPerRadius,
                            4, 2, dec),
                "R"},
               sep);
    AppendLine(table,
               {"Flussdichte zwischen den Spulen (x=0)",
                FormatFixed(FluxDensityMillitesla(sliders), 5, 3, dec), "mT"},
               sep);
    table += '\n';
    std::vector<std::string> header{"x in cm", "x in R", "B linke Spule in mT",
                                    "B rechte Spule in mT", "B beide Spulen in mT"};
    if (format.components)
        header.insert(header.end(), {"B axial in mT", "B radial in mT"});
    AppendLine(table, header, sep);
    for (const ProbeCurveSample &sample : samples) {
        std::vector<std::string> row{fixed2(sample.positionCm), fixed2(sample.positionRadii),
                                     flux(sample.leftMillitesla), flux(sample.rightMillitesla),
                                     flux(sample.pairMillitesla)};
        if (format.components)
            row.insert(row.end(), {flux(sample.axialMillitesla), flux(sample.radialMillitesla)});
        AppendLine(table, row, sep);
    }
    return table;
}

} // namespace koax
