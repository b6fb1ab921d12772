#include "core/ManualFolder.h"
#include "core/WebAddresses.h"
#include "services/LocationCodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

void WriteFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
}

QString FileUrl(const QString& path) {
    return QUrl::fromLocalFile(path).toString();
}

// The program opens a local file only when it lies inside the manual's folder, links
// followed; anything that leads out of it is refused.
TEST(ManualFolderTest, OnlyFilesInsideTheManualsFolderArePages) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString manual = root.path() + QStringLiteral("/share/kartolist/manual/");
    ASSERT_TRUE(QDir().mkpath(manual + QStringLiteral("images")));
    WriteFile(manual + QStringLiteral("opcje.html"));
    WriteFile(manual + QStringLiteral("images/a.png"));
    WriteFile(root.path() + QStringLiteral("/share/kartolist/secret.html"));
    WriteFile(root.path() + QStringLiteral("/share/kartolist/manualx.html"));
    ASSERT_TRUE(QFile::link(root.path() + QStringLiteral("/share/kartolist/secret.html"),
                            manual + QStringLiteral("out.html")));

    const struct {
        QString address;
        bool page;
    } cases[] = {
        {FileUrl(manual + QStringLiteral("opcje.html")), true},
        {FileUrl(manual + QStringLiteral("opcje.html")) + QStringLiteral("#kody"), true},
        {FileUrl(manual + QStringLiteral("images/a.png")), true},
        {FileUrl(manual + QStringLiteral("images/../opcje.html")), true},
        {FileUrl(manual + QStringLiteral("../secret.html")), false},
        {FileUrl(root.path() + QStringLiteral("/share/kartolist/manualx.html")), false},
        {FileUrl(manual + QStringLiteral("out.html")), false},
        {FileUrl(manual + QStringLiteral("brak.html")), false},
        {FileUrl(manual), false},
        {FileUrl(manual + QStringLiteral("opcje.html")) + QStringLiteral("?a=1"), false},
        {manual + QStringLiteral("opcje.html"), false},
        {QStringLiteral("https://example.com/opcje.html"), false},
        {QString(), false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ManualFolder::HoldsPage(manual, test.address), test.page)
            << test.address.toStdString();
    EXPECT_FALSE(ManualFolder::HoldsPage(root.path() + QStringLiteral("/brak/"),
                                         FileUrl(manual + QStringLiteral("opcje.html"))));
}

TEST(ManualFolderTest, TheManualLiesInTheDataFolderBesideThePrograms) {
    EXPECT_EQ(ManualFolder::PathUnder(QStringLiteral("/usr/bin")), u"/usr/share/kartolist/manual/");
    EXPECT_EQ(ManualFolder::PathUnder(QStringLiteral("/opt/k/bin/")),
              u"/opt/k/share/kartolist/manual/");
}

// Every window's help command opens its own page; the build's copy of the manual holds each
// of them, and the program may open them.
TEST(ManualFolderTest, EveryWindowsHelpPageIsInTheManual) {
    const WebAddresses addresses;
    for (const char* page : {"", "dzialki", "parametry", "generujrtf", "opcje", "edytor-wzorow"}) {
        const QString address = addresses.HelpPage(QString::fromLatin1(page));
        EXPECT_TRUE(WebAddresses::CanOpen(address)) << address.toStdString();
    }
}

// A user who reads a code in the log or in an error dialog finds it in the manual with what
// it means and what to do.
TEST(ManualFolderTest, EveryLocationCodeIsExplainedInTheManual) {
    QFile page(ManualFolder::Path() + QStringLiteral("kody.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString text = QString::fromUtf8(page.readAll());
    for (const Loc::CodeInfo& info : Loc::kAllCodes) {
        const QString code = QString::fromLatin1(info.code.data(), qsizetype(info.code.size()));
        EXPECT_TRUE(text.contains(QStringLiteral("<tr><td>%1</td>").arg(code)))
            << code.toStdString();
    }
}

// The manual's pages lead only to its own pages, pictures and anchors, and each of them is
// there (a picture the screenshots no longer make, or a renamed page, fails here).
TEST(ManualFolderTest, EveryLinkAndPictureOfTheManualIsThere) {
    const QDir manual(ManualFolder::Path());
    const QStringList pages = manual.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_GE(pages.size(), 6);
    const QRegularExpression reference(QStringLiteral(R"re((?:href|src)="([^"]*)")re"));
    for (const QString& name : pages) {
        QFile page(manual.filePath(name));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        for (const auto& match : reference.globalMatch(text)) {
            const QString target = match.captured(1);
            const QString file = target.section(u'#', 0, 0);
            const QString anchor = target.section(u'#', 1);
            const QString where = name + QStringLiteral(": ") + target;
            ASSERT_FALSE(target.contains(u':')) << where.toStdString() << " leads out";
            const QString path = manual.filePath(file.isEmpty() ? name : file);
            ASSERT_TRUE(QFileInfo(path).isFile()) << where.toStdString();
            if (anchor.isEmpty())
                continue;
            QFile linked(path);
            ASSERT_TRUE(linked.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromUtf8(linked.readAll())
                            .contains(QStringLiteral("id=\"%1\"").arg(anchor)))
                << where.toStdString();
        }
    }
}

} // namespace
