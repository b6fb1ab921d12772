// Reads arbitrary bytes as an INI file, queries and changes it, and checks that writing it
// out and reading it back gives the same text: nothing may be lost on a rewrite.
#include "services/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
void WriteRaw(const QString& path, const uint8_t* data, size_t size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qsizetype(size));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
    WriteRaw(path, data, size);

    IniFile ini(path);
    for (const QString& section : {QStringLiteral("Dane"), QStringLiteral("Dzialki")})
        for (const QString& key : ini.ReadSection(section))
            (void)ini.ReadInteger(section, key, 0);
    {
        IniFile::BatchUpdate batch(ini);
        ini.WriteString(QStringLiteral("Dane"), QStringLiteral("Nowy"), QStringLiteral("ż¦x"));
        ini.DeleteKey(QStringLiteral("Dane"), QStringLiteral("IdRoboty"));
        ini.EraseSection(QStringLiteral("Dzialki"));
        batch.Commit();
    }
    const IniFile reread(path);
    if (reread.Text() != ini.Text())
        std::abort();
    if (reread.ReadString(QStringLiteral("Dane"), QStringLiteral("Nowy"), {}) !=
        QStringLiteral("ż¦x"))
        std::abort();
    return 0;
}
