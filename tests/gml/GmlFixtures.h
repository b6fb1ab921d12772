#pragma once

#include "gml/Unit_FunGML.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Fixtures of the GML reader's tests.
namespace GmlFixtures {

// tests/data/gml/<name>
QString Path(const QString& name);
QByteArray Bytes(const QString& name);
// Writes the bytes to <dir>/<name> and returns the path.
QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);
// Loads a fixture into the reader (failing the test when it does not load).
void Load(TFunGML& gml, const QString& name);
// The message with which loading the file fails; empty when it loads.
QString LoadError(TFunGML& gml, const QString& path);

} // namespace GmlFixtures
