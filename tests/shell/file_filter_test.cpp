/*
 * Checks fileDialogFilter: '|'-separated description and pattern pairs become the descriptions
 * alone, joined by ";;". A "(*.*)" description comes out as "(*)". The closing "||" is optional,
 * and empty input gives empty output.
 */
#include "shell/file_filter.h"

#include <gtest/gtest.h>

namespace numiko {
namespace {

TEST(FileDialogFilter, RewritesPairsIntoEntries) {
    struct Case {
        std::string_view pairs;
        std::string_view expected;
    };
    const Case cases[] = {
        {"CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*||",
         "CSV Files (*.csv);;Text Files (*.txt);;All Files (*)"},
        {"Script Files (*.cm)|*.cm||", "Script Files (*.cm)"},
        {"Script Files (*.cm)|*.cm", "Script Files (*.cm)"},  // no end mark
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileDialogFilter(c.pairs), c.expected) << c.pairs;
}

}  // namespace
}  // namespace numiko
