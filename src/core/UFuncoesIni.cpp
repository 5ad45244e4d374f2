/*
 * Opens a new IniFile for each call, so these routines cache nothing between calls.
 */
#include "core/UFuncoesIni.h"

#include "platform/ini/IniFile.h"

namespace zefra {

QString fLerINI(const QString& fileName, const QString& section, const QString& key) {
    return IniFile(fileName).readString(section, key, QString());
}

bool fGravarINI(const QString& fileName, const QString& section, const QString& key,
                const QString& value) {
    IniFile(fileName).writeString(section, key, value);
    // Reached only when the write did not raise, so false is never returned.
    return true;
}

}  // namespace zefra
