// Joining letters into one output document.
#include "rtf/RtfOutputBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

RtfDocument Doc(const char* rtf) {
    return RtfDocument::Parse(QByteArray(rtf));
}

// The bytes of the output's group that starts with `start` ("{\fonttbl" ...).
QByteArray GroupOf(const QByteArray& rtf, const char* start) {
    const qsizetype from = rtf.indexOf(start);
    if (from < 0)
        return {};
    int depth = 0;
    for (qsizetype i = from; i < rtf.size(); ++i) {
        if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth == 0)
            return rtf.mid(from, i - from + 1);
    }
    return {};
}

QByteArray Join(std::initializer_list<RtfDocument> documents) {
    RtfOutputBuilder builder;
    for (const RtfDocument& document : documents)
        builder.Append(document);
    return builder.ToBytes();
}

const char* const kTemplate =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
    "{\\colortbl;\\red192\\green0\\blue0;}"
    "{\\stylesheet{\\s0 Normal;}{\\s1\\sbasedon0\\b\\f0 Nag\\'b3\\'f3wek;}}\r\n"
    "\\pard\\plain\\s1\\f0 \\'abNAZWA\\'bb\\par\\pard\\plain\\cf1 z\\'b9b\\par}";

TEST(OutputBuilder, LettersOfOneTemplateShareOneHeader) {
    RtfOutputBuilder builder;
    const RtfDocument letter = Doc(kTemplate);
    for (int i = 0; i < 50; ++i)
        builder.Append(letter);
    const QByteArray output = builder.ToBytes();
    EXPECT_EQ(builder.Count(), 50);
    EXPECT_EQ(output.count("\\fonttbl"), 1);
    EXPECT_EQ(GroupOf(output, "{\\fonttbl"), GroupOf(kTemplate, "{\\fonttbl"));
    EXPECT_EQ(GroupOf(output, "{\\colortbl"), GroupOf(kTemplate, "{\\colortbl"));
    EXPECT_EQ(GroupOf(output, "{\\stylesheet"), GroupOf(kTemplate, "{\\stylesheet"));
    const RtfDocument reread = RtfDocument::Parse(output);
    EXPECT_TRUE(reread.Problems().isEmpty());
    // Each later letter begins with the section break that ends the one before.
    EXPECT_EQ(reread.PlainText(), QStringLiteral("\u00ABNAZWA\u00BB\nząb\n") +
                                      QStringLiteral("\n\u00ABNAZWA\u00BB\nząb\n").repeated(49));
}

TEST(OutputBuilder, SingleLetterIsWrittenAsItWas) {
    EXPECT_EQ(Join({Doc(kTemplate)}), QByteArray(kTemplate));
}

TEST(OutputBuilder, ConflictingFontsAreRenumbered) {
    const QByteArray output =
        Join({Doc("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset238 Arial;}}\\pard\\f0 \\'b9\\par}"),
              Doc("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 Times;}{\\f1\\fcharset238 Arial;}}"
                  "\\pard\\f0 \\'e0{\\f1 \\'b9}\\par}")});
    EXPECT_EQ(GroupOf(output, "{\\fonttbl"),
              QByteArray("{\\fonttbl{\\f0\\fcharset238 Arial;}{\\f1\\fcharset204 Times;}}"));
    EXPECT_EQ(RtfDocument::Parse(output).PlainText(), QStringLiteral("ą\n\nаą\n"));
}

TEST(OutputBuilder, ColoursAreMergedByValue) {
    const QByteArray output =
        Join({Doc("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\pard\\cf1 a\\par}"),
              Doc("{\\rtf1{\\colortbl;\\red0\\green255\\blue0;\\red255\\green0\\blue0;}"
                  "\\pard\\cf1 b\\cf2 c\\par}")});
    EXPECT_EQ(GroupOf(output, "{\\colortbl"),
              QByteArray("{\\colortbl;\\red255\\green0\\blue0;\\red0\\green255\\blue0;}"));
    EXPECT_TRUE(output.contains("\\cf2 b\\cf1 c"));
}

TEST(OutputBuilder, StylesWithTheSameNumberButOtherContentGetNewNumbers) {
    const QByteArray output =
        Join({Doc("{\\rtf1{\\stylesheet{\\s0 Normal;}{\\s1\\b Heading;}}\\pard\\s1 a\\par}"),
              Doc("{\\rtf1{\\stylesheet{\\s0 Normal;}{\\s1\\i Quote;}{\\s2\\sbasedon1\\snext2 "
                  "Sub;}}\\pard\\s1 b\\pard\\s2 c\\par}")});
    EXPECT_EQ(GroupOf(output, "{\\stylesheet"),
              QByteArray("{\\stylesheet{\\s0 Normal;}{\\s1\\b Heading;}{\\s2\\i Quote;}"
                         "{\\s3\\sbasedon2\\snext3 Sub;}}"));
    EXPECT_TRUE(output.contains("\\pard\\s2 b\\pard\\s3 c"));
}

// Word writes style numbers that its style sheet does not define; a later letter's style of that
// number must not give them its meaning (a heading taking over a right-aligned header), and a
// later letter's own undefined number must not take an earlier letter's style.
TEST(OutputBuilder, AStyleNumberUsedButNotDefinedKeepsMeaningNoStyleInEveryLetter) {
    const QByteArray output =
        Join({Doc("{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\header\\pard\\s15\\qr H\\par}"
                  "\\pard a\\par}"),
              Doc("{\\rtf1{\\stylesheet{\\s0 Normal;}{\\s15\\b Heading;}{\\s16\\i Quote;}}"
                  "\\pard\\s15 b\\par\\pard\\s16 c\\par}"),
              Doc("{\\rtf1{\\stylesheet{\\s0 Normal;}}\\pard\\s16 d\\par}")});
    const QByteArray sheet = GroupOf(output, "{\\stylesheet");
    EXPECT_FALSE(sheet.contains("\\s15 ")) << sheet.constData();
    EXPECT_TRUE(output.contains("\\s15\\qr H")) << "the first letter's header keeps its number";
    EXPECT_TRUE(sheet.contains("\\s16\\b Heading;")) << sheet.constData();
    EXPECT_TRUE(sheet.contains("\\s17\\i Quote;")) << sheet.constData();
    EXPECT_TRUE(output.contains("\\s16 b\\par\\pard\\s17 c")) << output.constData();
    // The third letter's undefined 16 is the second letter's Heading in the output: it moves on.
    EXPECT_FALSE(output.contains("\\s16 d")) << output.constData();
    EXPECT_TRUE(output.contains("\\s18 d")) << output.constData();
}

// A letter whose template has no default style of its own must not take the first letter's
// "Normal": its paragraphs get a style that says only the reader's defaults where that "Normal"
// says others (one for the whole output), unless the output has no default style either.
TEST(OutputBuilder, LettersWithoutADefaultStyleGetAStyleThatSaysNothing) {
    struct Case {
        const char* first;
        const char* stylesheet;
        const char* paragraph;
    };
    const Case cases[] = {
        {"{\\rtf1{\\stylesheet{\\sa160\\fs22 Normal;}{\\s1\\b Heading;}}\\pard a\\par}",
         "{\\stylesheet{\\sa160\\fs22 Normal;}{\\s1\\b Heading;}{\\s2\\sa0\\fs24 Plain Letter;}}",
         "\\pard \\s2 b\\par"},
        {"{\\rtf1{\\stylesheet{\\s1\\b Heading;}}\\pard a\\par}",
         "{\\stylesheet{\\s1\\b Heading;}}", "\\pard b\\par"},
        {"{\\rtf1\\pard a\\par}", "", "\\pard b\\par"},
    };
    for (const Case& c : cases) {
        const QByteArray plain = "{\\rtf1\\pard b\\par}";
        const QByteArray output = Join({Doc(c.first), Doc(plain), Doc(plain)});
        EXPECT_EQ(GroupOf(output, "{\\stylesheet"), QByteArray(c.stylesheet)) << c.first;
        EXPECT_EQ(output.count(c.paragraph), 2) << output.constData();
    }
}

// The output's document defaults (\\*\\defpap, \\*\\defchp) and default style are the first
// letter's; Word hands the defaults down to every style based on no other, LibreOffice the
// default style as well (and drops values equal to its). A later letter's styles are written
// based on no other, saying its own defaults (the reader's where it gives none, its default
// style's over them) where they differ, then its base styles' words; the style of a letter
// without one says the reader's. Letters of the first letter's template change nothing.
TEST(OutputBuilder, LaterLettersKeepTheirOwnDocumentDefaults) {
    const char* const word = "{\\rtf1{\\*\\defchp \\fs22}{\\*\\defpap \\ql\\sa160\\sl259\\slmult1}"
                             "{\\stylesheet{\\fs22 Normal;}}\\pard a\\par}";
    struct Case {
        const char* later;
        const char* stylesheet;
    };
    const Case cases[] = {
        {"{\\rtf1{\\stylesheet{\\s0\\fs22 Normal;}{\\s1\\sbasedon0\\b Heading;}}\\pard b\\par}",
         "{\\stylesheet{\\fs22 Normal;}{\\s1\\sa0\\sl240\\slmult1\\fs22 Normal 2;}"
         "{\\s2\\sa0\\sl240\\slmult1\\fs22\\b Heading;}}"},
        {"{\\rtf1{\\*\\defpap \\qc\\sa160\\sl259\\slmult1\\li20}{\\*\\defchp \\fs22}"
         "{\\stylesheet{\\s0 Normal;}}\\pard b\\par}",
         "{\\stylesheet{\\fs22 Normal;}{\\s1\\li20\\lin20\\qc Normal 2;}}"},
        {"{\\rtf1\\pard b\\par}",
         "{\\stylesheet{\\fs22 Normal;}{\\s1\\sa0\\sl240\\slmult1\\fs24 Plain Letter;}}"},
        {"{\\rtf1{\\*\\defpap \\sa160\\sl259\\slmult1}{\\*\\defchp \\fs22}"
         "{\\stylesheet{\\s0\\b Normal;}}\\pard b\\par}",
         "{\\stylesheet{\\fs22 Normal;}{\\s1\\b Normal 2;}}"},
        {word, "{\\stylesheet{\\fs22 Normal;}}"},
    };
    for (const Case& c : cases) {
        const QByteArray output = Join({Doc(word), Doc(c.later), Doc(c.later)});
        EXPECT_EQ(GroupOf(output, "{\\stylesheet").toStdString(), c.stylesheet) << c.later;
    }
}

// Lists and overrides are renumbered together, and each later letter's lists get copies of
// their own, so its numbering starts again.
TEST(OutputBuilder, ListsAndOverridesAreRenumberedTogetherAndRestartInEachLetter) {
    const char* first = "{\\rtf1{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0}"
                        "\\listid100}}{\\*\\listoverridetable{\\listoverride\\listid100"
                        "\\listoverridecount0\\ls1}}\\pard\\ls1 a\\par}";
    const char* second = "{\\rtf1{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23}"
                         "\\listid100}}{\\*\\listoverridetable{\\listoverride\\listid100"
                         "\\listoverridecount0\\ls1}}\\pard\\ls1 b\\par}";
    const QByteArray output = Join({Doc(first), Doc(second), Doc(first), Doc(second)});
    const QByteArray lists = GroupOf(output, "{\\*\\listtable");
    EXPECT_TRUE(lists.contains("{\\listlevel\\levelnfc0}\\listid103}"));
    EXPECT_TRUE(lists.endsWith("{\\list\\listtemplateid1{\\listlevel\\levelnfc23}\\listid104}}"));
    const QByteArray overrides = GroupOf(output, "{\\*\\listoverridetable");
    EXPECT_TRUE(overrides.contains("{\\listoverride\\listid103\\listoverridecount0\\ls4}"));
    EXPECT_TRUE(overrides.endsWith("{\\listoverride\\listid104\\listoverridecount0\\ls5}}"));
    for (const char* paragraph :
         {"\\pard\\ls1 a", "\\pard\\ls3 b", "\\pard\\ls4 a", "\\pard\\ls5 b"})
        EXPECT_EQ(output.count(paragraph), 1) << paragraph;
}

// Old-style numbering (a \pn group in the paragraph, no list table) counts on through the whole
// output in LibreOffice: every later letter's numbered paragraphs get a list of their own (alike
// groups share one), which numbers as the group does. Bullets and letters that name lists
// already are left alone; LibreOffice's own numbers 1 and 2 of old-style lists are never used.
TEST(OutputBuilder, OldStyleNumberingStartsAgainInEachLetter) {
    const char* numbered =
        "{\\rtf1{\\fonttbl{\\f0 Times;}{\\f1 Arial;}}\\pard{\\*\\pn\\pnlvlbody\\pnlcltr\\pnstart3"
        "\\pnindent360\\pnhang\\pnf1\\pnb{\\pntxtb (}{\\pntxta )}}\\fi-360\\li360 a\\par b\\par"
        "\\pard{\\*\\pn\\pnlvlbody\\pnlcltr\\pnstart3\\pnindent360\\pnhang\\pnf1\\pnb{\\pntxtb (}"
        "{\\pntxta )}}\\fi-360\\li360 c\\par}";
    const QByteArray level = "{\\listlevel\\levelnfc4\\leveljc0\\levelfollow0\\levelstartat3"
                             "{\\leveltext\\'03\\'28\\'00\\'29;}{\\levelnumbers\\'02;}\\f1\\b"
                             "\\fi-360\\li360}";
    const QByteArray output = Join({Doc(numbered), Doc(numbered), Doc(numbered)});
    EXPECT_EQ(GroupOf(output, "{\\*\\listtable"), "{\\*\\listtable{\\list\\listsimple" + level +
                                                      "\\listid3}{\\list\\listsimple" + level +
                                                      "\\listid4}}");
    EXPECT_EQ(GroupOf(output, "{\\*\\listoverridetable"),
              QByteArray("{\\*\\listoverridetable{\\listoverride\\listid3\\listoverridecount0\\ls3}"
                         "{\\listoverride\\listid4\\listoverridecount0\\ls4}}"));
    EXPECT_EQ(output.count("{\\pntxta )}}\\fi-360"), 2) << "the first letter as it was";
    EXPECT_EQ(output.count("{\\pntxta )}}\\ls3 \\fi-360"), 2) << output.constData();
    EXPECT_EQ(output.count("{\\pntxta )}}\\ls4 \\fi-360"), 2) << output.constData();

    const char* bullets = "{\\rtf1\\pard{\\*\\pn\\pnlvlblt{\\pntxtb -}}\\fi-360\\li360 a\\par}";
    const char* listed =
        "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0}\\listid7}}"
        "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}"
        "\\pard{\\*\\pn\\pnlvlbody\\pndec}\\ls1 a\\par}";
    for (const char* other : {bullets, listed}) {
        const QByteArray joined = Join({Doc(other), Doc(other)});
        EXPECT_FALSE(joined.contains("\\listsimple")) << joined.constData();
    }
}

TEST(OutputBuilder, TablesTheFirstDocumentLacksAreAdded) {
    const QByteArray output =
        Join({Doc("{\\rtf1\\ansi\\pard a\\par}"),
              Doc("{\\rtf1{\\fonttbl{\\f3 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
                  "\\pard\\f3\\cf1 b\\par}")});
    EXPECT_TRUE(output.startsWith(
        "{\\rtf1\\ansi{\\fonttbl{\\f3 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"));
    EXPECT_TRUE(RtfDocument::Parse(output).Problems().isEmpty());
}

TEST(OutputBuilder, StateDoesNotLeakIntoTheNextLetter) {
    const QByteArray output =
        Join({Doc("{\\rtf1\\pard\\qc\\b unfinished}"), Doc("{\\rtf1\\uc2\\pard next\\par}")});
    EXPECT_EQ(output, QByteArray("{\\rtf1\\pard\\qc\\b unfinished\\sect\\sectd\\sbkpage\\pgnrestart"
                                 "\\pgnstarts1\\pard\\plain\\uc2\r\n\\pard next\\par}"));
}

// A later letter is a section of its own, so its \sectd, headers and footers do not change the
// previous letter's last section; a letter ending in a table gets a paragraph after it, so the
// next letter's table does not join it.
TEST(OutputBuilder, EachLetterStartsASectionAfterATableEnds) {
    const QByteArray table = "{\\rtf1\\trowd\\cellx2000\\pard\\intbl A\\cell\\row}";
    const QByteArray output = Join({Doc(table), Doc(table), Doc("{\\rtf1\\sectd\\pard B\\par}")});
    EXPECT_EQ(output.count("A\\cell\\row\\pard\\par\\sect\\sectd\\sbkpage"), 2)
        << output.constData();
    EXPECT_EQ(output.count("\\sect\\sectd\\sbkpage\\pgnrestart\\pgnstarts1\\pard"), 2)
        << output.constData();
}

// LibreOffice gives a section that opens with a table the previous section's page header and
// footer when the output opens with a table too: such a letter opens with an empty hidden
// paragraph that carries its page break before, in place of its first cell.
TEST(OutputBuilder, ALetterOpeningWithATableAfterOneOpensWithAHiddenParagraph) {
    const QByteArray table =
        "{\\rtf1{\\footer\\pard F\\par}\\trowd\\cellx2000\\pard\\intbl\\pagebb "
        "A\\cell\\row\\pard B\\par}";
    const QByteArray text = "{\\rtf1{\\footer\\pard F\\par}\\pard\\pagebb B\\par\\trowd\\cellx2000"
                            "\\pard\\intbl C\\cell\\row}";
    const QByteArray bare = "{\\rtf1\\trowd\\cellx2000\\pagebb A\\intbl\\cell\\row}";
    struct Case {
        std::initializer_list<RtfDocument> letters;
        int hidden;       // letters that open with the hidden paragraph
        int breaksInCell; // letters whose page break stays in their first cell
    };
    const Case cases[] = {
        {{Doc(table), Doc(table), Doc(table)}, 2, 1},
        {{Doc(table), Doc(text), Doc(table)}, 1, 1},
        {{Doc(text), Doc(table)}, 0, 1},
        {{Doc(bare), Doc(bare)}, 1, 1},
    };
    for (const Case& c : cases) {
        const QByteArray output = Join(c.letters);
        EXPECT_EQ(output.count("{\\pard\\plain\\pagebb\\v\\par}\\trowd"), c.hidden)
            << output.constData();
        EXPECT_EQ(output.count("\\pagebb A"), c.breaksInCell) << output.constData();
        EXPECT_EQ(output.count("\\pagebb"), qsizetype(c.letters.size())) << output.constData();
        EXPECT_TRUE(RtfDocument::Parse(output).Problems().isEmpty());
    }
}

TEST(OutputBuilder, BrokenLettersAreClosed) {
    const QByteArray output = Join(
        {Doc("{\\rtf1\\pard{\\b cut"), Doc("{\\rtf1 stray}}}"), Doc("no rtf } at all"), Doc("")});
    const RtfDocument reread = RtfDocument::Parse(output);
    EXPECT_TRUE(reread.Problems().isEmpty()) << output.constData();
    EXPECT_EQ(reread.PlainText(), QStringLiteral("cut\nstray\nno rtf  at all\n"));
}

TEST(OutputBuilder, NothingAppendedGivesAnEmptyDocument) {
    const RtfOutputBuilder builder;
    const RtfDocument empty = builder.ToDocument();
    EXPECT_TRUE(empty.Problems().isEmpty());
    EXPECT_EQ(empty.PlainText(), QStringLiteral("\n"));
}

// An output written as it is made: the bodies kept away after every letter, the header (which
// the later letters' lists and numbering grow) asked for at the end. The pieces make the bytes
// the builder makes at once.
TEST(OutputBuilder, AnOutputWrittenInPiecesIsTheSameBytes) {
    const char* listed = "{\\rtf1{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0}"
                         "\\listid100}}{\\*\\listoverridetable{\\listoverride\\listid100"
                         "\\listoverridecount0\\ls1}}\\pard\\ls1 a\\par}";
    const char* numbered = "{\\rtf1{\\fonttbl{\\f0 Times;}}\\pard{\\*\\pn\\pnlvlbody\\pndec"
                           "\\pnstart3}\\fi-360\\li360 a\\par}";
    const std::vector<std::vector<RtfDocument>> runs = {
        {},
        {Doc(kTemplate)},
        {Doc(kTemplate), Doc(listed), Doc(numbered), Doc(listed), Doc(numbered), Doc(kTemplate)},
        {Doc("{\\rtf1\\pard{\\b cut"), Doc("no rtf } at all"), Doc(listed)},
    };
    for (const std::vector<RtfDocument>& documents : runs) {
        RtfOutputBuilder whole;
        RtfOutputBuilder taken;
        QByteArray bodies;
        for (const RtfDocument& document : documents) {
            whole.Append(document);
            taken.Append(document);
            bodies += taken.Bodies();
            taken.DropBodies();
            EXPECT_TRUE(taken.Bodies().isEmpty());
        }
        EXPECT_EQ(taken.Header() + bodies + taken.End(), whole.ToBytes())
            << documents.size() << " documents";
    }
}

TEST(OutputBuilder, TwoDocumentsKeepBothTexts) {
    RtfOutputBuilder builder;
    builder.Append(Doc(kTemplate));
    builder.Append(Doc("{\\rtf1 more\\par}"));
    EXPECT_EQ(builder.ToDocument().PlainText(), QStringLiteral("\u00ABNAZWA\u00BB\nząb\n\nmore\n"));
}

} // namespace
