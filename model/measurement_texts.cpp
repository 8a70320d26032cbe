// SPDX-License-Identifier: MIT
#include "model/measurement_texts.h"

#include "field/number_text.h"

namespace koax {
namespace {

// A number as the window writes numbers: at most six significant digits, the
// separator passed in, a typographic minus.
QString Number(double value, const QString &separator)
{
    // replace() changes every hyphen in the text, so the minus of a negative exponent turns
    // typographic along with a leading one. With "," as separator, -12.5 comes out as "−12,5".
    return QString::fromStdString(FormatGeneral(value, separator.toStdString(), 6))
        .replace(QLatin1Char('-'), QChar(0x2212));
}

// A value as written, quoted German style, cut after 40 bytes of UTF-8 (at a
// character's start) so that a sentence stays one line.
QString Quoted(const std::string &field)
{
    // The limit counts bytes, not characters: a field of plain ASCII letters is cut after 40 of
    // them, one of umlauts (two bytes each) after 20.
    constexpr std::size_t Longest = 40;
    std::string text = field;
    if (text.size() > Longest) {
        std::size_t cut = Longest;
        // A byte of the form 10xxxxxx continues a character, so the cut moves back to the byte
        // that starts it. If an "ä" takes up bytes 39 and 40, text[40] is its second half: the cut
        // goes to 39 and the "ä" is left out whole. text[cut] exists on entry because the text is
        // longer than 40 bytes.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        // The ellipsis comes on top of the limit and shows the reader of the sentence that the
        // field went on.
        text = text.substr(0, cut) + "\u2026";
    }
    return QStringLiteral("„%1“").arg(QString::fromStdString(text));
}

// The symbols are the same in both languages, so they do not go through tr(). None has no symbol
// and yields an empty string.
QString ColumnName(MeasurementColumn column)
{
    switch (column) {
    case MeasurementColumn::Position:
        return QStringLiteral("x");
    case MeasurementColumn::FluxDensity:
        return QStringLiteral("B");
    case MeasurementColumn::Uncertainty:
        return QStringLiteral("\u0394B");
    case MeasurementColumn::None:
        break;
    }
    return {};
}

// Words the problem alone; the row is put in front by MeasurementErrorText. The switch has no
// default, so that a compiler that checks enum switches can point out a problem that has no
// sentence yet.
QString Sentence(const MeasurementError &error, const QString &separator, MeasurementSource source)
{
    // The source matters only to the problems that concern the text as a whole. Those of a single
    // row read the same for a file and for pasted text.
    const bool pasted = source == MeasurementSource::Pasted;
    switch (error.problem) {
    case MeasurementProblem::WrongFieldCount:
        // One value needs the singular "Wert", hence a sentence of its own; other counts, 0 and 4
        // alike, fit the plural.
        if (error.fieldCount == 1)
            return MeasurementTexts::tr(
                "1 Wert statt zwei oder drei (x in cm, B in mT, ΔB in mT).");
        return MeasurementTexts::tr("%1 Werte statt zwei oder drei (x in cm, B in mT, ΔB in mT).")
            .arg(QString::fromStdString(FormatInteger(error.fieldCount)));
    case MeasurementProblem::MissingValue:
        return MeasurementTexts::tr("%1 fehlt.").arg(ColumnName(error.column));
    case MeasurementProblem::NotANumber:
        return MeasurementTexts::tr("%1 ist keine Zahl.").arg(Quoted(error.field));
    case MeasurementProblem::NotFinite:
        return MeasurementTexts::tr("%1 ist keine endliche Zahl.").arg(Quoted(error.field));
    case MeasurementProblem::PositionOutOfRange:
        // All three numbers pass through Number(), so the value and the limits it is measured
        // against carry the same separator and minus. They are filled in as one arg() call, in the
        // order value, low, high.
        return MeasurementTexts::tr(
                   "x = %1 cm liegt außerhalb des gezeichneten Bereichs von %2 bis %3 cm.")
            .arg(Number(error.value, separator), Number(error.range.lowCm, separator),
                 Number(error.range.highCm, separator));
    case MeasurementProblem::NegativeFluxDensity:
        return MeasurementTexts::tr("B = %1 mT ist negativ; bitte den Betrag von B eintragen.")
            .arg(Number(error.value, separator));
    case MeasurementProblem::NegativeUncertainty:
        return MeasurementTexts::tr(
                   "ΔB = %1 mT ist negativ; bitte die Unsicherheit ohne Vorzeichen eintragen.")
            .arg(Number(error.value, separator));
    case MeasurementProblem::TooManyRows:
        // The limit is taken from the reader's constant, so this sentence follows when the
        // constant changes.
        return MeasurementTexts::tr(
                   "mehr als %1 Zeilen mit Messwerten; diese und die folgenden Zeilen wurden "
                   "nicht gelesen.")
            .arg(QString::fromStdString(FormatInteger(MaxMeasurementRows)));
    case MeasurementProblem::TooLarge:
        // Here the limit is part of the wording, so a change of the size limit has to be made in
        // both sentences and in their translations. File and pasted text need two full sentences,
        // since German grammar differs in article and pronoun ("sie", "er").
        return pasted ? MeasurementTexts::tr(
                            "Der eingefügte Text ist größer als 1 MiB und wurde nicht gelesen.")
                      : MeasurementTexts::tr(
                            "Die Datei ist größer als 1 MiB und wurde nicht gelesen.");
    case MeasurementProblem::Utf16:
        return pasted ? MeasurementTexts::tr(
                            "Der eingefügte Text ist in UTF-16 geschrieben und wurde nicht "
                            "gelesen; bitte als CSV in UTF-8 speichern.")
                      : MeasurementTexts::tr(
                            "Die Datei ist in UTF-16 geschrieben und wurde nicht gelesen; bitte "
                            "als CSV in UTF-8 speichern.");
    case MeasurementProblem::NulByte:
        return pasted ? MeasurementTexts::tr(
                            "Der eingefügte Text enthält ein Nullbyte; er ist kein Text und wurde "
                            "nicht gelesen.")
                      : MeasurementTexts::tr(
                            "Die Datei enthält ein Nullbyte; sie ist keine Textdatei und wurde "
                            "nicht gelesen.");
    case MeasurementProblem::ControlCharacter:
        return pasted ? MeasurementTexts::tr(
                            "Der eingefügte Text enthält ein Steuerzeichen; er ist kein Text und "
                            "wurde nicht gelesen.")
                      : MeasurementTexts::tr(
                            "Die Datei enthält ein Steuerzeichen; sie ist keine Textdatei und "
                            "wurde nicht gelesen.");
    case MeasurementProblem::InvalidUtf8:
        return pasted
                   ? MeasurementTexts::tr(
                         "Der eingefügte Text ist kein UTF-8-Text und wurde nicht gelesen.")
                   : MeasurementTexts::tr("Die Datei ist kein UTF-8-Text und wurde nicht gelesen.");
    case MeasurementProblem::CurveTable:
        return pasted ? MeasurementTexts::tr(
                            "Der eingefügte Text ist eine Feldstärkekurve (aus „Messwerte "
                            "speichern“ oder „Messwerte kopieren“), keine Messreihe; er wurde "
                            "nicht gelesen.")
                      : MeasurementTexts::tr(
                            "Die Datei ist eine Feldstärkekurve (aus „Messwerte speichern“ oder "
                            "„Messwerte kopieren“), keine Messreihe; sie wurde nicht gelesen.");
    }
    // Reached only by a value that none of the cases handles; the caller then gets an empty
    // sentence.
    return {};
}

} // namespace

// Picks the sentence for the problem and, if the error belongs to a row, names the row in front of
// it. decimalSeparator affects only the sentences that show a measured number.
QString MeasurementErrorText(const MeasurementError &error, const QString &decimalSeparator,
                             MeasurementSource source)
{
    const QString sentence = Sentence(error, decimalSeparator, source);
    // A row of 0 or less marks an error of the whole text, such as a file that is too large, and
    // its sentence stands alone.
    if (error.row <= 0)
        return sentence;
    // Both markers are filled in one pass, so a field quoted in the sentence that happens to
    // contain "%1" is shown as it was written. Row 4 gives "Zeile 4: " and then the sentence.
    return MeasurementTexts::tr("Zeile %1: %2")
        .arg(QString::fromStdString(FormatInteger(error.row)), sentence);
}

} // namespace koax
