/*
 * Tests that FileIO and AtomicFileWriter replace files atomically, that their error messages name
 * the path and a reason from FileErrorText, and that readers and writers refuse anything that is
 * not a regular file. A FailingTarget sits between the writer and the disk, fails opens, writes
 * and flushes according to a plan, and counts its commits and cancels. After each failure the test
 * checks the message, those counts, and that the old file is unchanged byte for byte. MessageOf
 * catches the KError and returns an empty string when nothing is thrown, so a missing throw fails
 * the string checks.
 */
#include "services/FileIO.h"
#include "services/AtomicFileWriter.h"
#include "services/FileErrorText.h"
#include "services/IniFile.h"
#include "services/KError.h"
#include "services/LogFile.h"
#include "support/FailingTarget.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace {

// Returns a marker text when the file cannot be opened, so a comparison with the expected contents
// fails with a readable value instead of matching an empty file.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Fails the current test when the file cannot be opened for writing or fewer bytes are written
// than given.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Returns the message of the KError the action throws; any other exception passes through, and no
// throw gives an empty string.
QString MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const KError& error) {
        return error.Message();
    }
    return {};
}

struct FailureCase {
    const char* name;
    qsizetype size; // of the new contents
    // How the FailingTarget is to fail while the new contents are written.
    FailingTarget::Plan plan;
    // The text the message must end with, after the header line that names the path.
    const char16_t* reason;
    int cancels; // a failed open has nothing to cancel
};

TEST(FileIO, AFailingWriteOrFlushKeepsTheOldFileAndSaysWhy) {
    // The cases cover writes refused from the first byte, after part of the output and in 64 KiB
    // pieces, flushes that fail, failures carrying a system error number, a device that takes
    // nothing without any error, and an open refused for permission.
    const FailureCase cases[] = {
        {"small output, disk already full", 4000, {.acceptBytes = 0}, u"Brak miejsca na dysku.", 1},
        {"small output, disk fills midway",
         16 * 1024,
         {.acceptBytes = 9000},
         u"Brak miejsca na dysku.",
         1},
        {"large output, disk fills midway",
         1 << 20,
         {.acceptBytes = 300000, .chunk = 65536},
         u"Brak miejsca na dysku.",
         1},
        {"every byte taken, the flush fails",
         4000,
         {.failFlush = true},
         u"Brak miejsca na dysku.",
         1},
        {"flush fails on a quota",
         100,
         {.failFlush = true, .systemError = EDQUOT},
         u"Przekroczono przydział miejsca na dysku.",
         1},
        {"input-output error",
         100,
         {.acceptBytes = 10, .systemError = EIO},
         u"Błąd wejścia-wyjścia dysku.",
         1},
        {"device takes nothing and says nothing",
         100,
         {.acceptsNothing = true},
         u"Dysk nie przyjmuje danych.",
         1},
        {"cannot open", 100, {.failOpen = true, .systemError = EACCES}, u"Brak uprawnień.", 0},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("projekt.ktl");
    const QByteArray old = "[Dane]\r\nPlikGML=stary.gml\r\n";
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The old contents are written again each round, so every case starts from the same file
        // whatever the previous case left.
        Write(path, old);
        FailingTarget target(path, c.plan);
        // The new contents are c.size bytes of 'x', for example 1 << 20 = 1048576 bytes in the
        // large case.
        const QString message =
            MessageOf([&] { FileIO::WriteAtomically(target, path, QByteArray(c.size, 'x')); });
        EXPECT_TRUE(message.startsWith("Nie można zapisać pliku:\r\n" + path + "\r\n"))
            << message.toStdString();
        EXPECT_TRUE(message.endsWith(QString::fromUtf16(c.reason))) << message.toStdString();
        // No case may commit, because a commit would have replaced the old file.
        EXPECT_EQ(target.commits, 0);
        EXPECT_EQ(target.cancels, c.cancels);
        EXPECT_EQ(Read(path), old) << "the old file stays byte for byte";
    }
}

TEST(FileIO, WritesInAsManyPiecesAsTheDeviceTakes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pisma.rtf");
    // With chunk 7 each write is taken only in part, so the writer must keep writing the rest
    // until every byte is taken.
    FailingTarget target(path, {.chunk = 7});
    QByteArray bytes;
    // The numbers 0 to 999, each followed by a blank, make 10*2 + 90*3 + 900*4 = 3890 bytes, which
    // is 556 seven-byte pieces.
    for (int i = 0; i < 1000; ++i)
        bytes += QByteArray::number(i) + ' ';
    FileIO::WriteAtomically(target, path, bytes);
    EXPECT_EQ(target.commits, 1);
    EXPECT_EQ(target.cancels, 0);
    EXPECT_EQ(Read(path), bytes);
}

TEST(FileIO, RealWriteReplacesTheFileAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Kartolist.ini");
    Write(path, "stary");
    // The overload that takes only a path writes to the real file system.
    FileIO::WriteAtomically(path, "nowy");
    EXPECT_EQ(Read(path), "nowy");
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Kartolist.ini"});
    const QString missingFolder = dir.filePath("brak/plik.ktl");
    // A missing folder must produce the path header and a system reason, not Qt's untranslated
    // "Unknown error".
    const QString message = MessageOf([&] { FileIO::WriteAtomically(missingFolder, "x"); });
    EXPECT_TRUE(message.startsWith("Nie można zapisać pliku:\r\n" + missingFolder))
        << message.toStdString();
    EXPECT_FALSE(message.contains("Unknown error")) << message.toStdString();
    // An empty path is refused with a message of its own.
    EXPECT_TRUE(MessageOf([] { FileIO::WriteAtomically({}, "x"); }).contains("Nie podano"));
}

// A file written piece by piece (a letter run's output) replaces the old one only at its
// commit: before that, and when the writer goes without one, the old file is all there is.
TEST(FileIO, AWriterReplacesTheFileOnlyAtItsCommit) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pisma.rtf");
    const QStringList onlyTheFile{"pisma.rtf"};
    Write(path, "stare pisma");
    {
        AtomicFileWriter writer(path);
        writer.Write("nowe ");
        writer.Write("pisma");
        // Finish ends the writing without committing, so the file on disk still holds the old
        // text.
        writer.Finish();
        EXPECT_EQ(Read(path), "stare pisma");
    }
    // Once the writer is destroyed without a commit, the old file is unchanged and its temporary
    // file is gone.
    EXPECT_EQ(Read(path), "stare pisma");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), onlyTheFile);
    {
        AtomicFileWriter writer(path);
        writer.Write("nowe ");
        writer.Write("pisma");
        // The check after this scope shows that the committed contents stay after the writer is
        // destroyed.
        writer.Commit();
    }
    EXPECT_EQ(Read(path), "nowe pisma");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), onlyTheFile);
}

// A file that cannot take the new one's place at the commit (a folder made there meanwhile):
// the writer says so, and its temporary file is gone.
TEST(FileIO, AFailedCommitSaysSoAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pisma.rtf");
    AtomicFileWriter writer(path);
    writer.Write("nowe pisma");
    // The folder is made after the writer has started, so the path is taken only when the commit
    // tries to replace it.
    ASSERT_TRUE(QDir().mkdir(path));
    const QString message = MessageOf([&] { writer.Commit(); });
    EXPECT_TRUE(message.startsWith("Nie można zapisać pliku:\r\n" + path + "\r\n"))
        << message.toStdString();
    EXPECT_TRUE(QFileInfo(path).isDir());
    // No plain file of any kind is left in the folder, so the temporary file was removed after the
    // failed replace.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A symbolic link stays a link: the file it points to is replaced.
TEST(FileIO, WritingThroughALinkReplacesTheFileItPointsTo) {
    QTemporaryDir dir;
    // The link's target lives in a subfolder, and the listing below checks that no temporary file
    // is left beside it.
    QDir().mkpath(dir.filePath("pisma"));
    const QString target = dir.filePath("pisma/listy.rtf");
    const QString link = dir.filePath("listy.rtf");
    Write(target, "stare");
    ASSERT_TRUE(QFile::link(target, link));
    FileIO::WriteAtomically(link, "nowe");
    // The link itself must not be replaced by a regular file.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Read(target), "nowe");
    EXPECT_EQ(QDir(dir.filePath("pisma")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"listy.rtf"});
}

// A private or read-only file stays so when it is replaced (a read-only one can be replaced
// only by root, who may write anywhere).
TEST(FileIO, AReplacedFileKeepsItsMode) {
    QTemporaryDir dir;
    const QString path = dir.filePath("projekt.ktl");
    // Mask of the nine owner, group and other bits; permissions() also reports the user bits,
    // which are masked off before comparing.
    constexpr QFileDevice::Permissions kAll =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions modes[] = {
        QFileDevice::ReadOwner | QFileDevice::WriteOwner,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup,
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther,
    };
    for (const QFileDevice::Permissions mode : modes) {
        // Each round first makes the file writable by its owner, so Write can overwrite a file the
        // previous round left read-only; in the first round the file does not exist yet.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Write(path, "stary");
        ASSERT_TRUE(QFile::setPermissions(path, mode));
        // A refusal is accepted only for the read-only mode; when the process may write anyway,
        // the mode is checked as for the others.
        try {
            FileIO::WriteAtomically(path, "nowy");
        } catch (const KError&) {
            EXPECT_FALSE(mode & QFileDevice::WriteOwner) << "only a read-only file may refuse";
            continue;
        }
        EXPECT_EQ(Read(path), "nowy");
        EXPECT_EQ(QFile::permissions(path) & kAll, mode) << int(mode);
    }
}

struct ReasonCase {
    int systemError;
    QFileDevice::FileError kind;
    const char* qtText;
    const char16_t* expected;
};

// A known system error number wins over the Qt error kind, the kind is used when the number is 0,
// and Qt's own text comes last. A number with no text of its own, such as ECONNRESET, gives the
// kind's text followed by Qt's text in parentheses. In each case here, Qt's "Unknown error" is
// replaced by a text of its own.
TEST(FileErrorText, SystemErrorFirstThenTheKindThenQtsOwnText) {
    const ReasonCase cases[] = {
        {ENOSPC, QFileDevice::WriteError, "No space left on device", u"Brak miejsca na dysku."},
        {ENOSPC, QFileDevice::NoError, "", u"Brak miejsca na dysku."},
        {EROFS, QFileDevice::OpenError, "Read-only file system", u"Dysk jest tylko do odczytu."},
        {EACCES, QFileDevice::OpenError, "Permission denied", u"Brak uprawnień."},
        {ENOENT, QFileDevice::OpenError, "No such file", u"Plik lub folder nie istnieje."},
        {EFBIG, QFileDevice::WriteError, "File too large",
         u"Plik jest za duży dla tego dysku lub systemu."},
        {0, QFileDevice::ResourceError, "Unknown error",
         u"Brak miejsca na dysku lub innych zasobów systemu."},
        {0, QFileDevice::WriteError, "Unknown error", u"Błąd zapisu."},
        {ECONNRESET, QFileDevice::WriteError, "Connection reset by peer",
         u"Błąd zapisu. (Connection reset by peer)"},
        {0, QFileDevice::UnspecifiedError, "Unknown error", u"Nieznany błąd systemu."},
        {0, QFileDevice::UnspecifiedError, "Something else", u"Something else"},
    };
    for (const ReasonCase& c : cases) {
        SCOPED_TRACE(c.qtText);
        EXPECT_EQ(FileErrorText::Reason(c.systemError, c.kind, QString::fromLatin1(c.qtText)),
                  QString::fromUtf16(c.expected));
    }
}

// Every reader of a file the user names refuses a path that is no regular file before it
// opens it: a FIFO would hang it, a device might never end.
TEST(FileIO, ReadersRefuseWhatIsNoRegularFile) {
    QTemporaryDir dir;
    // SpecialFiles makes non-regular entries in the folder inne, each with its kind, path and the
    // phrase the reason must contain.
    const SpecialFiles special(dir.filePath("inne"), ".ini");
    ASSERT_FALSE(special.Files().empty());
    // Writers are listed along with readers, and each must refuse the path with a KError that
    // names both the path and the phrase.
    const std::pair<const char*, std::function<void(const QString&)>> readers[] = {
        {"ReadAll", [](const QString& path) { FileIO::ReadAll(path); }},
        {"IniFile", [](const QString& path) { IniFile file(path); }},
        {"WriteAtomically", [](const QString& path) { FileIO::WriteAtomically(path, "x"); }},
        {"LogFile::Reset", [](const QString& path) { LogFile(path).Reset(); }},
        {"LogFile::Append",
         [](const QString& path) { LogFile(path).Append("U1.OP.380", "x", {}); }},
    };
    for (const SpecialFiles::File& file : special.Files()) {
        SCOPED_TRACE(file.kind);
        EXPECT_NE(FileIO::NotRegularFileReason(file.path).indexOf(file.phrase), -1);
        for (const auto& [name, read] : readers) {
            SCOPED_TRACE(name);
            const QString message = MessageOf([&] { read(file.path); });
            EXPECT_TRUE(message.contains(file.path)) << message.toStdString();
            EXPECT_TRUE(message.contains(file.phrase)) << message.toStdString();
        }
    }
    // A missing path and a regular file both give an empty reason, and the regular file is then
    // read normally.
    EXPECT_TRUE(FileIO::NotRegularFileReason(dir.filePath("brak.ini")).isEmpty());
    const QString regular = dir.filePath("zwykly.ini");
    Write(regular, "[A]\r\nb=c\r\n");
    EXPECT_TRUE(FileIO::NotRegularFileReason(regular).isEmpty());
    EXPECT_EQ(IniFile(regular).ReadString("A", "b", {}), "c");
}

} // namespace
