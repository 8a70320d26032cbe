// SPDX-License-Identifier: MIT
#include "field/probe_curve.h"

#include "field/pixel_scale.h"

#include <cmath>
#include <cstdlib>

namespace koax {

namespace {

// The magnitude of a field given by its axial and across sums.
double Magnitude(double axial, double across)
{
    return std::sqrt(axial * axial + across * across);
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

} // namespace koax
