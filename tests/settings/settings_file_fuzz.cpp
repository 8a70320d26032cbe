// SPDX-License-Identifier: MIT
// Every input is read without crashing, hanging or leaking (the sanitizers
// and libFuzzer watch that), and the reader keeps its promise: a complete
// value or one sentence, never both and never neither; the sentence is one
// line; a value taken is written again as a file that reads back to the same
// value, to the same text.
#include "model/settings_file.h"
#include "tests/fuzz/fuzz_fail.h"
#include "tests/fuzz/unit_processor_limit.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const koax::fuzz::UnitProcessorLimit limit;
    using namespace koax;
    using fuzz::Fail;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const SettingsFileRead read = ReadSettingsText(bytes);
    if (read.settings.has_value() == !read.error.isEmpty())
        Fail("a value and a sentence, or neither");
    if (read.error.contains(QLatin1Char('\n')))
        Fail("a sentence of more than one line");
    if (read.settings) {
        const QByteArray text = SettingsFileText(*read.settings);
        const SettingsFileRead again = ReadSettingsText(text);
        if (!again.settings || *again.settings != *read.settings)
            Fail("a value taken does not come back from its own file");
        if (SettingsFileText(*again.settings) != text)
            Fail("a value's file is not the same text twice");
    }
    return 0;
}
