// SPDX-License-Identifier: MIT
#include "measurements/measurement_reader.h"

#include "measurements/number_field.h"

#include <algorithm>
#include <optional>

namespace koax {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Where a text stops being text, if it does: the problem and the offset of
// the first offending byte.
struct TextFault {
    MeasurementProblem problem;
    std::size_t offset;
};

bool Continuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence that starts at text[i], or 0 if none
// does: no overlong forms, no surrogates (U+D800 ... U+DFFF), nothing above
// U+10FFFF.
std::size_t Utf8Length(std::string_view text, std::size_t i)
{
    const auto at = [&](std::size_t k) {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
    };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (at(1) < low || at(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!Continuation(at(k)))
            return 0;
    return length;
}

std::optional<TextFault> FirstFault(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0)
            return TextFault{MeasurementProblem::NulByte, i};
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F)
            return TextFault{MeasurementProblem::ControlCharacter, i};
        const std::size_t length = Utf8Length(text, i);
        if (length == 0)
            return TextFault{MeasurementProblem::InvalidUtf8, i};
        i += length;
    }
    return std::nullopt;
}

// The 1-based line of the byte at offset; "\r\n", "\n" and "\r" each end a line.
int LineOf(std::string_view text, std::size_t offset)
{
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    return line;
}

struct Field {
    std::string text;
    bool quoted = false;
};

// The fields of a line. A field that begins with a quote (after spaces)
// reaches to the closing quote, "" standing for one quote; anything between
// the closing quote and the separator stays part of the field, so that it is
// no number. An unclosed quote takes the rest of the line.
std::vector<Field> SplitFields(std::string_view line, char separator)
{
    std::vector<Field> fields;
    std::size_t i = 0;
    while (true) {
        Field field;
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i < line.size() && line[i] == '"') {
            field.quoted = true;
            ++i;
            while (i < line.size()) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field.text += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field.text += line[i++];
            }
        }
        const std::size_t end = std::min(line.find(separator, i), line.size());
        field.text += std::string(TrimSpaces(line.substr(i, end - i)));
        fields.push_back(std::move(field));
        if (end == line.size())
            break;
        i = end + 1;
    }
    return fields;
}

// The text's field separator: a tab if it has one (pasted cells), else ";" if
// it has one (a German CSV file), else "," (a CSV file with decimal points).
char FieldSeparator(std::string_view text)
{
    if (text.find('\t') != std::string_view::npos)
        return '\t';
    if (text.find(';') != std::string_view::npos)
        return ';';
    return ',';
}

bool Blank(const std::vector<Field> &fields)
{
    return std::all_of(fields.begin(), fields.end(),
                       [](const Field &field) { return field.text.empty() && !field.quoted; });
}

MeasurementColumn ColumnAt(std::size_t index)
{
    static constexpr MeasurementColumn columns[] = {MeasurementColumn::Position,
                                                    MeasurementColumn::FluxDensity,
                                                    MeasurementColumn::Uncertainty};
    return columns[index];
}

// A row's point, or the first reason in the order of its values (x, B, dB)
// why it is none. With "," between the fields a decimal comma can only stand
// inside quotes.
std::variant<MeasuredPoint, MeasurementError> ReadRow(std::vector<Field> fields, int row,
                                                      std::string_view line, char separator,
                                                      PositionRange range)
{
    MeasurementError error;
    error.row = row;
    error.line = std::string(line);
    // Spreadsheets end rows with empty fields for columns used further down.
    while (fields.size() > 2 && fields.back().text.empty())
        fields.pop_back();
    if (fields.size() < 2 || fields.size() > 3) {
        error.problem = MeasurementProblem::WrongFieldCount;
        error.fieldCount = static_cast<int>(fields.size());
        return error;
    }

    double values[3] = {};
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const Field &field = fields[k];
        error.column = ColumnAt(k);
        error.field = field.text;
        if (field.text.empty()) {
            error.problem = MeasurementProblem::MissingValue;
            return error;
        }
        const NumberField number = ReadNumberField(field.text, separator != ',' || field.quoted);
        if (number.kind == NumberKind::NotANumber) {
            error.problem = MeasurementProblem::NotANumber;
            return error;
        }
        if (number.kind == NumberKind::NotFinite) {
            error.problem = MeasurementProblem::NotFinite;
            return error;
        }
        values[k] = number.value;
    }

    MeasuredPoint point{values[0], values[1], std::nullopt};
    if (fields.size() == 3)
        point.uncertaintyMillitesla = values[2];
    if (point.xCm < range.lowCm || point.xCm > range.highCm) {
        error.column = MeasurementColumn::Position;
        error.field = fields[0].text;
        error.problem = MeasurementProblem::PositionOutOfRange;
        error.value = point.xCm;
        error.range = range;
        return error;
    }
    if (point.millitesla < 0) {
        error.column = MeasurementColumn::FluxDensity;
        error.field = fields[1].text;
        error.problem = MeasurementProblem::NegativeFluxDensity;
        error.value = point.millitesla;
        return error;
    }
    if (point.uncertaintyMillitesla && *point.uncertaintyMillitesla < 0) {
        error.column = MeasurementColumn::Uncertainty;
        error.field = fields[2].text;
        error.problem = MeasurementProblem::NegativeUncertainty;
        error.value = *point.uncertaintyMillitesla;
        return error;
    }
    return point;
}

// The header of the probe curve's own export begins with these names.
bool IsCurveTableHeader(const std::vector<Field> &fields)
{
    return fields.size() >= 2 && fields[0].text == "Größe" && fields[1].text == "Wert";
}

bool IsHeader(const std::vector<Field> &fields, char separator)
{
    return std::none_of(fields.begin(), fields.end(), [separator](const Field &field) {
        return ReadNumberField(field.text, separator != ',' || field.quoted).kind !=
               NumberKind::NotANumber;
    });
}

MeasurementReadResult Refused(MeasurementProblem problem, int row)
{
    MeasurementReadResult result;
    result.refused = true;
    MeasurementError error;
    error.row = row;
    error.problem = problem;
    result.errors.push_back(error);
    return result;
}

} // namespace

PositionRange DrawnPositionRange(int radiusCm)
{
    return {-3.0 * radiusCm, 3.0 * radiusCm};
}

MeasurementReadResult ReadMeasurements(std::string_view text, PositionRange range)
{
    if (text.size() > MaxMeasurementBytes)
        return Refused(MeasurementProblem::TooLarge, 0);
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return Refused(MeasurementProblem::Utf16, 0);
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    if (const std::optional<TextFault> fault = FirstFault(text))
        return Refused(fault->problem, LineOf(text, fault->offset));

    const char separator = FieldSeparator(text);
    MeasurementReadResult result;
    bool seenRow = false;
    int dataRows = 0;
    int row = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        ++row;
        std::size_t end = text.find_first_of("\r\n", start);
        std::size_t next = end + 1;
        if (end == std::string_view::npos)
            end = next = text.size();
        else if (text[end] == '\r' && next < text.size() && text[next] == '\n')
            ++next;
        const std::string_view line = text.substr(start, end - start);
        start = next;

        std::vector<Field> fields = SplitFields(line, separator);
        if (Blank(fields))
            continue;
        if (!seenRow) {
            seenRow = true;
            if (IsCurveTableHeader(fields))
                return Refused(MeasurementProblem::CurveTable, 0);
            if (IsHeader(fields, separator)) {
                result.headerRow = row;
                result.header = std::string(line);
                continue;
            }
        }
        if (++dataRows > MaxMeasurementRows) {
            MeasurementError error;
            error.row = row;
            error.problem = MeasurementProblem::TooManyRows;
            error.line = std::string(line);
            result.errors.push_back(std::move(error));
            break;
        }
        auto read = ReadRow(std::move(fields), row, line, separator, range);
        if (auto *point = std::get_if<MeasuredPoint>(&read))
            result.points.push_back(*point);
        else
            result.errors.push_back(std::move(std::get<MeasurementError>(read)));
    }
    return result;
}

std::variant<MeasuredPoint, MeasurementError> ReadMeasuredCells(std::string_view x,
                                                                std::string_view b,
                                                                std::string_view uncertainty,
                                                                int row, PositionRange range)
{
    std::vector<Field> fields{{std::string(TrimSpaces(x))}, {std::string(TrimSpaces(b))}};
    std::string line = std::string(x) + '\t' + std::string(b);
    if (!TrimSpaces(uncertainty).empty()) {
        fields.push_back({std::string(TrimSpaces(uncertainty))});
        line += '\t' + std::string(uncertainty);
    }
    return ReadRow(std::move(fields), row, line, '\t', range);
}

} // namespace koax
