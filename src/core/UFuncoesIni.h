#pragma once

#include <QString>

namespace zefra {

// One key of an INI file; empty when the file, section or key is missing.
QString fLerINI(const QString& fileName, const QString& section, const QString& key);
// Writes one key, creating file and section as needed; true on success.
// A write that fails (read-only file, missing folder) raises IniWriteError.
bool fGravarINI(const QString& fileName, const QString& section, const QString& key,
                const QString& value);

}  // namespace zefra
