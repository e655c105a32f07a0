#include "calculators/conversion/unit_conversion.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calculators/conversion/unit_table.h"

namespace numiko {
namespace {

std::string plain(const BigNumber& x) {
    return BigNumber::format(x, 10, -1);
}

TEST(UnitTable, KindsStandTogetherInTheirOrder) {
    EXPECT_EQ(unitTable().size(), 96u);
    EXPECT_EQ(unitKinds(),
              (std::vector<std::string>{"길이", "무게", "부피", "넓이", "밀도", "힘", "압력",
                                        "속도", "각속도", "일/에너지/열량", "일률", "체적유량"}));
    struct Count {
        const char* kind;
        std::size_t units;
    };
    for (const Count& c :
         {Count{"길이", 16}, Count{"무게", 10}, Count{"부피", 14}, Count{"넓이", 15},
          Count{"밀도", 4}, Count{"힘", 5}, Count{"압력", 7}, Count{"속도", 5}, Count{"각속도", 2},
          Count{"일/에너지/열량", 6}, Count{"일률", 7}, Count{"체적유량", 5}})
        EXPECT_EQ(unitsOf(c.kind).size(), c.units) << c.kind;
    EXPECT_TRUE(unitsOf("온도").empty());
}

TEST(UnitTable, NamesAreUniqueWithinAKindAndKeptAsStored) {
    for (const std::string& kind : unitKinds()) {
        const std::vector<std::string> units = unitsOf(kind);
        EXPECT_EQ(std::set<std::string>(units.begin(), units.end()).size(), units.size()) << kind;
    }
    const std::vector<std::string> volume = unitsOf("부피");
    EXPECT_EQ(volume[12], "베럴(美)");
    EXPECT_EQ(volume[13], "배럴(원유)");
    EXPECT_EQ(unitsOf("길이").front(), "밀리미터(mm)");
    EXPECT_EQ(unitsOf("체적유량").back(), "ft3/s");
}

// The factor of a row as a double, for tolerances.
double factorValue(const UnitRow& row) {
    const std::string factor(row.factor);
    const std::size_t slash = factor.find('/');
    if (slash == std::string::npos) return std::stod(factor);
    return std::stod(factor.substr(0, slash)) / std::stod(factor.substr(slash + 1));
}

// Each case names its units, so a swapped or mistyped factor shows as a wrong product. What
// is exact by the units' definitions comes out exact; a quotient that never ends is cut after
// 20 fraction digits.
TEST(ConvertUnits, ConvertsExactlyWhereTheDefinitionsAre) {
    struct Case {
        const char* value;
        const char* kind;
        const char* from;
        const char* to;
        const char* expected;
    };
    for (const Case& c : {
             Case{"1", "길이", "킬로미터(km)", "미터(m)", "1000"},
             Case{"1", "길이", "미터(m)", "킬로미터(km)", "0.001"},
             Case{"1", "길이", "인치(in)", "센티미터(cm)", "2.54"},
             Case{"1", "길이", "피트(ft)", "미터(m)", "0.3048"},
             Case{"1", "길이", "마일(mile)", "킬로미터(km)", "1.609344"},
             Case{"1", "길이", "자(尺)", "미터(m)", "0.30303009259259259259"},
             Case{"3", "길이", "리(里)", "밀리미터(mm)", "11781810"},
             Case{"2.5", "무게", "킬로그램(kg)", "그램(g)", "2500"},
             Case{"1", "무게", "파운드(lb)", "킬로그램(kg)", "0.4535833081342606592"},
             // "홉" is a unit of two kinds, each with its own factor.
             Case{"1", "부피", "홉", "작", "10"},
             Case{"1", "넓이", "홉", "평방자", "3.6"},
             Case{"1", "넓이", "홉", "평", "0.1"},
             Case{"1", "넓이", "평방키로미터", "평방센티미터", "100000000000"},
             Case{"123.456", "속도", "km/h", "km/h", "123.456"},
             Case{"0", "길이", "킬로미터(km)", "미터(m)", "0."},
             Case{"1", "무게", "미터(m)", "그램(g)", "0."},  // the unit is not of this kind
             Case{"1", "길이", "미터(m)", "척", "0."},
             Case{"1", "온도", "미터(m)", "미터(m)", "0."},
         }) {
        EXPECT_EQ(plain(convertUnits(BigNumber(c.value), c.kind, c.from, c.to)), c.expected)
            << c.value << " " << c.kind << " " << c.from << " -> " << c.to;
    }
}

TEST(ConvertUnits, AMileThereAndBackIsOneExactly) {
    const BigNumber km = convertUnits(BigNumber("1"), "길이", "마일(mile)", "킬로미터(km)");
    EXPECT_EQ(plain(convertUnits(km, "길이", "킬로미터(km)", "마일(mile)")), "1.");
}

TEST(ConvertUnits, EveryUnitConvertsToItselfExactly) {
    const BigNumber value("98765.4321");
    for (const UnitRow& row : unitTable())
        EXPECT_TRUE(convertUnits(value, row.kind, row.unit, row.unit) == value)
            << row.kind << " " << row.unit;
}

// There and back again gives the value exactly where the way there ends, and within the 20
// fraction digits it was cut to otherwise (so a small ratio keeps fewer significant digits).
TEST(ConvertUnits, EveryPairOfAKindConvertsThereAndBack) {
    const BigNumber one("1");
    for (const UnitRow& a : unitTable()) {
        for (const UnitRow& b : unitTable()) {
            if (a.kind != b.kind) continue;
            const BigNumber there = convertUnits(one, a.kind, a.unit, b.unit);
            const BigNumber back = convertUnits(there, a.kind, b.unit, a.unit);
            const double ratio = factorValue(b) / factorValue(a);
            const double tolerance = 1e-20 * (1 + ratio + 1 / ratio);
            BigNumber error = back - one;
            error.sign = 1;
            EXPECT_TRUE(error <= tolerance)
                << a.kind << " " << a.unit << " <-> " << b.unit << ": " << plain(back);
        }
    }
}

}  // namespace
}  // namespace numiko
