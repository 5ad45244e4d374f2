// INI files are edited by hand and copied between machines: any bytes must
// read without a crash, and a write of one key must leave what every other
// key reads as it was (or be refused, for a file that is not text).
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "platform/ini/IniFile.h"
#include "platform/regional/Regional.h"

using namespace zefra;

namespace {

QString fileName;

void confere(bool condicao) {
    if (!condicao) std::abort();
}

// Every key each section reads, as readString gives it.
QHash<QString, QString> everything(const IniFile& ini) {
    QHash<QString, QString> out;
    for (const QString& section : ini.sections())
        for (const auto& [key, value] : ini.sectionValues(section)) {
            confere(ini.readString(section, key, QStringLiteral("<nenhum>")) == value);
            out.insert(section.toCaseFolded() + QChar(0) + key.toCaseFolded(), value);
        }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setRegional(FormatSettings::brazilian());
    // Every write ends in a disk sync: in memory, where there is such a folder.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/zefra-fuzz-ini-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/zefra-fuzz-ini-XXXXXX"));
    fileName = folder.filePath(QStringLiteral("Config.INI"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        QFile out(fileName);
        confere(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    IniFile ini(fileName);
    const QHash<QString, QString> before = everything(ini);
    ini.readInteger(QStringLiteral("DB"), QStringLiteral("PORTA"), 0);
    try {
        ini.writeString(QStringLiteral("Fuzz"), QStringLiteral("chave"), QStringLiteral("valor"));
    } catch (const IniWriteError&) {
        confere(!ini.isText());
        return 0;
    }
    QHash<QString, QString> after = everything(IniFile(fileName));
    confere(after.take(QStringLiteral("fuzz") + QChar(0) + QStringLiteral("chave")) ==
            QStringLiteral("valor"));
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (it.key() == QStringLiteral("fuzz") + QChar(0) + QStringLiteral("chave")) continue;
        confere(after.value(it.key(), QStringLiteral("<nenhum>")) == it.value());
    }
    return 0;
}
