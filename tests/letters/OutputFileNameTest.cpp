/*
 * Checks ProposedOutputFileName, which joins a template's path and a work identifier into an
 * output name.
 */
#include "letters/OutputFileName.h"

#include <gtest/gtest.h>

namespace {

TEST(OutputFileNameTest, FollowsTheTemplateAndTheWorkIdentifier) {
    struct Case {
        const char* reference;
        const char* idRoboty;
        const char* expected;
    };
    // Spaces and the backslash become underscores and the last ".rtf" is dropped. Characters such
    // as '!', ':', '/' and '<*?|">' vanish. An empty identifier still leaves the joining
    // underscore.
    const Case cases[] = {
        {"Podziały\\Zawiadomienie 1.rtf", "GN.6640.12/2024",
         "Podziały_Zawiadomienie_1_GN.6640.122024"},
        {"!Wzór.rtf", "GK:1", "Wzór_GK1"},
        {"a.b\\bez rozszerzenia", "", "a.b_bez_rozszerzenia_"},
        {"x.tar.rtf", "<*?|\">", "x.tar_"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposedOutputFileName(QString::fromUtf8(c.reference), c.idRoboty),
                  QString::fromUtf8(c.expected))
            << c.reference;
}

} // namespace
