// SPDX-License-Identifier: MIT
#include "measurements/measurement_messages.h"

#include "field/number_text.h"

namespace koax {
namespace {

// Turns an error record of the reader into one German sentence. MeasurementErrorText lets Sentence
// choose the wording by the problem code and puts the row in front where there is one. Sentence
// draws on small helpers for the number, the quoted field, the column's name and the grammar of
// the text's source. Nothing is kept between calls.
constexpr std::string_view Minus = "\xE2\x88\x92";

// A number as the window writes numbers: at most six significant digits, the
// separator passed in, a typographic minus.
std::string Number(double value, std::string_view separator)
{
    std::string text = FormatGeneral(value, separator, 6);
    std::string result;
    // Each '-' is replaced, an exponent's as well as the sign. The typographic minus takes three
    // bytes in UTF-8, so the text is built anew instead of being changed in place.
    for (const char c : text) {
        if (c == '-')
            result += Minus;
        else
            result += c;
    }
    return result;
}

// A value as written, quoted German style, cut after 40 bytes (at a
// character's start) so that a sentence stays one line.
std::string Quoted(std::string_view field)
{
    constexpr std::size_t Longest = 40;
    std::string text(field);
    if (text.size() > Longest) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back until it
        // stands on a first byte. With a two-byte character at offsets 39 and 40 it goes from 40
        // to 39, and the whole character is dropped. Reading text[cut] stays in range because the
        // text is longer than 40 bytes here.
        std::size_t cut = Longest;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text = text.substr(0, cut) + "\u2026";
    }
    return "\u201e" + text + "\u201c";
}

std::string ColumnName(MeasurementColumn column)
{
    switch (column) {
    case MeasurementColumn::Position:
        return "x";
    case MeasurementColumn::FluxDensity:
        return "B";
    case MeasurementColumn::Uncertainty:
        return "\u0394B";
    case MeasurementColumn::None:
        break;
    }
    // Reached for None, the column of errors that concern a whole row or text; Sentence asks for
    // the name before it looks at the problem.
    return {};
}

// The text as a whole: the file (feminine) or the pasted text (masculine).
struct Subject {
    const char *noun;    // "Die Datei"
    const char *pronoun; // "sie"
    const char *kind;    // "keine Textdatei"
};

Subject SubjectOf(MeasurementSource source)
{
    if (source == MeasurementSource::Pasted)
        return {"Der eingefügte Text", "er", "kein Text"};
    return {"Die Datei", "sie", "keine Textdatei"};
}

std::string Sentence(const MeasurementError &error, std::string_view separator,
                     MeasurementSource source)
{
    const Subject subject = SubjectOf(source);
    const std::string noun = subject.noun;
    const std::string pronoun = subject.pronoun;
    const std::string column = ColumnName(error.column);
    // There is a case for each problem and no default, so a compiler can warn when a new one is
    // added without its sentence.
    switch (error.problem) {
    case MeasurementProblem::WrongFieldCount:
        return FormatInteger(error.fieldCount) + (error.fieldCount == 1 ? " Wert" : " Werte") +
               " statt zwei oder drei (x in cm, B in mT, \u0394B in mT).";
    case MeasurementProblem::MissingValue:
        return column + " fehlt.";
    case MeasurementProblem::NotANumber:
        return Quoted(error.field) + " ist keine Zahl.";
    case MeasurementProblem::NotFinite:
        return Quoted(error.field) + " ist keine endliche Zahl.";
    case MeasurementProblem::PositionOutOfRange:
        return "x = " + Number(error.value, separator) +
               " cm liegt außerhalb des gezeichneten Bereichs von " +
               Number(error.range.lowCm, separator) + " bis " +
               Number(error.range.highCm, separator) + " cm.";
    case MeasurementProblem::NegativeFluxDensity:
        return "B = " + Number(error.value, separator) +
               " mT ist negativ; bitte den Betrag von B eintragen.";
    case MeasurementProblem::NegativeUncertainty:
        return "\u0394B = " + Number(error.value, separator) +
               " mT ist negativ; bitte die Unsicherheit ohne Vorzeichen eintragen.";
    case MeasurementProblem::TooManyRows:
        // "diese" is the row that MeasurementErrorText names in front: with neither header nor
        // empty lines that is row 10001, the first one not read.
        return "mehr als " + FormatInteger(MaxMeasurementRows) +
               " Zeilen mit Messwerten; diese und die folgenden Zeilen wurden nicht gelesen.";
    case MeasurementProblem::TooLarge:
        // The size is spelled out here, unlike the row limit above, so it has to be changed
        // together with MaxMeasurementBytes.
        return noun + " ist größer als 1 MiB und wurde nicht gelesen.";
    case MeasurementProblem::Utf16:
        return noun + " ist in UTF-16 geschrieben und wurde nicht gelesen; bitte als CSV in "
                      "UTF-8 speichern.";
    case MeasurementProblem::NulByte:
        return noun + " enthält ein Nullbyte; " + pronoun + " ist " + subject.kind +
               " und wurde nicht gelesen.";
    case MeasurementProblem::ControlCharacter:
        return noun + " enthält ein Steuerzeichen; " + pronoun + " ist " + subject.kind +
               " und wurde nicht gelesen.";
    case MeasurementProblem::InvalidUtf8:
        return noun + " ist kein UTF-8-Text und wurde nicht gelesen.";
    case MeasurementProblem::CurveTable:
        return noun +
               " ist eine Feldstärkekurve (aus „Messwerte speichern“ oder „Messwerte "
               "kopieren“), keine Messreihe; " +
               pronoun + " wurde nicht gelesen.";
    }
    return {};
}

} // namespace

std::string MeasurementErrorText(const MeasurementError &error, std::string_view decimalSeparator,
                                 MeasurementSource source)
{
    const std::string sentence = Sentence(error, decimalSeparator, source);
    if (error.row <= 0)
        return sentence;
    return "Zeile " + FormatInteger(error.row) + ": " + sentence;
}

} // namespace koax
