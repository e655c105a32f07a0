// Every key of every calculator can be pressed from the keyboard, and its tooltip says how.
#include <gtest/gtest.h>

#include <span>
#include <string_view>
#include <vector>

#include "calculators/basic/general_keys.h"
#include "calculators/conversion/conversion_keys.h"
#include "calculators/equation/equation_keys.h"
#include "calculators/financial/financial_keys.h"
#include "calculators/scientific/scientific_keys.h"

namespace numiko {
namespace {

struct Table {
    std::string_view screen;
    std::span<const KeyDef> keys;
};

TEST(KeyboardReach, EveryKeyHasAKeyboardWay) {
    const std::vector<Table> tables{
        {"general", kGeneralKeypad},       {"general slots", kGeneralSlots},
        {"scientific", kScientificKeypad}, {"financial", kFinancialKeys},
        {"conversion", kConversionKeys},   {"equation", kEquationKeys},
    };
    for (const Table& table : tables) {
        for (const KeyDef& key : table.keys) {
            // "00" is "0" typed twice.
            if (key.text == "00") continue;
            EXPECT_NE(keyboardHint(table.keys, key), "") << table.screen << " " << key.caption;
        }
    }
}

}  // namespace
}  // namespace numiko
