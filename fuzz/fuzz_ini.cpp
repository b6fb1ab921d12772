// Reads arbitrary bytes as an INI file, queries it, changes it and writes it back.
#include "services/IniFile.h"

#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
    const QString text =
        IniFile::Decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    IniFile ini(path);
    for (const QString& key : ini.ReadSection(QStringLiteral("Dane")))
        (void)ini.ReadInteger(QStringLiteral("Dane"), key, 0);
    const QString before = ini.Text();
    IniFile::BatchUpdate batch(ini);
    ini.WriteString(QStringLiteral("Dane"), QStringLiteral("Nowy"), text.left(20));
    ini.DeleteKey(QStringLiteral("Dane"), QStringLiteral("Nowy"));
    ini.EraseSection(QStringLiteral("Dzialki"));
    (void)before;
    return 0;
}
