// SPDX-License-Identifier: MIT
#pragma once

// The sentences the window and the command line say about measured values
// that could not be taken: for each reason the reader reports (see
// measurements/measurement_reader.h), one German sentence that names the row:
// "Zeile 4: „abc“ ist keine Zahl." Numbers are written with the decimal
// separator passed in and the typographic minus "\u2212".

#include "measurements/measurement_reader.h"

#include <QCoreApplication>
#include <QString>

namespace koax {

// Where the text came from, for the errors of the text as a whole.
enum class MeasurementSource { File, Pasted };

QString MeasurementErrorText(const MeasurementError &error, const QString &decimalSeparator,
                             MeasurementSource source = MeasurementSource::File);

class MeasurementTexts
{
    Q_DECLARE_TR_FUNCTIONS(MeasurementTexts)
};

} // namespace koax
