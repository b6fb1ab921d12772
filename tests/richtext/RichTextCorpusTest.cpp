// Every document the fidelity tests know, resaved as the editor saves it: no crash, the same
// text as the engine reads it, a well-formed file, and a resaved file resaves to itself.
#include "RichTextFidelityFiles.h"

#include "richtext/RichTextExport.h"
#include "richtext/RichTextImport.h"
#include "rtf/RtfDocument.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <string>

namespace {

// Documents whose text the editor shows differently, and why.
struct Known {
    const char* name;
    const char* reason;
};
const Known kDifferentText[] = {
    {"lo_column-break",
     "a column break is shown and saved as a page break before the next paragraph; the empty "
     "paragraph it ended at the start of the file is not made"},
};

const char* Reason(const QString& name) {
    for (const Known& known : kDifferentText)
        if (name == QLatin1String(known.name))
            return known.reason;
    return nullptr;
}

// The engine's text without page breaks (the editor turns them into a property of the next
// paragraph), as words.
QStringList Words(const QString& text) {
    QString plain = text;
    plain.remove(u'\f');
    return plain.split(QRegularExpression(QStringLiteral("[\\s\\x{2028}\\x{0007}]+")),
                       Qt::SkipEmptyParts);
}

std::vector<std::string> TestNames() {
    std::vector<std::string> names;
    for (const QString& name : RichTextFidelityFiles::Names())
        names.push_back(name.toStdString());
    if (names.empty())
        names.push_back("none");
    return names;
}

class RichTextCorpusTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RichTextCorpusTest, ResavesWithTheSameTextAndWellFormed) {
    const RichTextFidelityFiles::File* file =
        RichTextFidelityFiles::Find(QString::fromStdString(GetParam()));
    if (!file)
        GTEST_SKIP() << "no documents found (shared samples missing)";
    const QByteArray resaved = RichTextExport::Write(*RichTextImport::Read(file->bytes));
    const RtfDocument original = RtfDocument::FromTemplateBytes(file->bytes);
    const RtfDocument written = RtfDocument::Parse(resaved);
    for (const RtfProblem& problem : written.Problems())
        ADD_FAILURE() << "byte " << problem.offset << ": " << problem.message.toStdString();
    if (const char* reason = Reason(file->name)) {
        std::cout << "text differs as expected: " << reason << "\n";
    } else {
        EXPECT_EQ(Words(written.PlainText()), Words(original.PlainText()));
    }
    if (original.Problems().isEmpty()) {
        EXPECT_EQ(RichTextExport::Write(*RichTextImport::Read(resaved)), resaved)
            << "a resaved file changes when it is resaved";
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, RichTextCorpusTest, ::testing::ValuesIn(TestNames()),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
