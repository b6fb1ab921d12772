#pragma once

#include <QFileInfo>
#include <QString>

// Where the tests find their files.
namespace TestPaths {
// tests/data of the source tree, ending with "/".
QString Data();
// The shared sample folder (GML samples, RTF corpus), ending with "/"; empty when missing.
QString Shared();
// Copies a folder's files with their sub-folders into another folder (made as needed); false
// when a file could not be copied.
bool CopyFolder(const QString& from, const QString& to);
} // namespace TestPaths

// Skips the running test with a plain reason when the shared samples are not there.
#define KL_REQUIRE_SHARED(sub)                                                                     \
    do {                                                                                           \
        if (TestPaths::Shared().isEmpty() || !QFileInfo::exists(TestPaths::Shared() + (sub)))      \
            GTEST_SKIP() << "shared samples not found (" << (sub)                                  \
                         << "); set KARTOLIST_SHARED or place them beside the repository";         \
    } while (false)
