/*
 * Helpers for the GML reader's tests. They find fixtures under the test data's gml folder, write
 * raw bytes to temporary files, and open a file in a TFunGML, either requiring it to load (Load)
 * or returning the KError message it fails with (LoadError).
 */
#include "GmlFixtures.h"

#include "services/KError.h"
#include "support/TestPaths.h"

#include <QFile>

#include <gtest/gtest.h>

namespace GmlFixtures {

QString Path(const QString& name) {
    return TestPaths::Data() + QStringLiteral("gml/") + name;
}

QByteArray Bytes(const QString& name) {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Truncates any earlier file of that name, so a loop may reuse one name for every case.
QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

// The ASSERT leaves only this function, so a caller keeps running after a failed load.
void Load(TFunGML& gml, const QString& name) {
    gml.OtworzDokumentGML(Path(name), true);
    ASSERT_TRUE(gml.DokumentOtwarty()) << name.toStdString();
}

// Only KError is caught; any other exception reaches the test.
QString LoadError(TFunGML& gml, const QString& path) {
    try {
        gml.OtworzDokumentGML(path, true);
    } catch (const KError& error) {
        return error.Message();
    }
    return {};
}

} // namespace GmlFixtures
