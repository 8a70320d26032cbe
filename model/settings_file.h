// SPDX-License-Identifier: MIT
#pragma once

// The settings as a file of their own ("Einstellungen speichern …",
// "Einstellungen öffnen …", --einstellungen DATEI): every field of Settings,
// the measured values and the typed values among them, as UTF-8 JSON with
// German key names and the command line's words for the choices, a format
// version ("format") and the program's version ("programm").
//
// The reader gives either a complete Settings or one German sentence that
// names the field and what is wrong with it, never part of a value: a file is
// taken whole or not at all.

#include "model/export_files.h"
#include "model/settings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

#include <optional>

namespace koax {

class SettingsModel;

// The format this program writes; it reads this one and the ones before it.
inline constexpr int SettingsFileFormat = 1;
// A settings file is a few kilobytes; measured values at their most
// (MaxMeasurementRows points) stay far below this.
inline constexpr qsizetype MaxSettingsFileBytes = qsizetype{4} << 20;

// The file's text: indented JSON, the keys in a fixed order.
QByteArray SettingsFileText(const Settings &settings);

struct SettingsFileRead {
    std::optional<Settings> settings; // the whole value, or nothing
    QString error;                    // when nothing: why, in one German sentence
};

// Reads a file's bytes.
SettingsFileRead ReadSettingsText(QByteArrayView bytes);

// Reads the file at path: a missing or unreadable file, a folder, a file too
// large, and every fault of the text are told in one German sentence that
// names the file.
SettingsFileRead ReadSettingsFile(const QString &path);

// Reads the file at path and gives its settings to the model in one apply;
// a file refused leaves the model as it was. Returns why it was refused, or
// nothing.
std::optional<QString> OpenSettings(SettingsModel &model, const QString &path);

// Writes the file through QSaveFile (WriteWhole).
std::optional<WriteFailure> SaveSettings(const QString &path, const Settings &settings);

// The program's version written into each file.
QString ProgramVersion();

class SettingsFileTexts
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFileTexts)
};

} // namespace koax
