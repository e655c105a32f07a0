/*
 * Parses decimal amount text into its whole digits, then writes those digits in groups of four,
 * highest first, in two forms: words that name every digit and place, and figures followed by each
 * group's unit. readAmount checks the syntax, drops the sign, leading zeros and grouping commas,
 * and notes any non-zero fraction. koreanAmount refuses more whole digits than the unit table
 * covers, then builds both forms from one parse, and koreanAmountLine joins them with the fraction
 * note.
 */
#include "shell/korean_amount.h"

#include <array>
#include <cstddef>
#include <vector>

#include "numeric/big_number.h"

namespace numiko {

namespace {

// The units of each step of four digits: 10^0, 10^4 (만) ... 10^48 (극).
constexpr std::array<std::string_view, kKoreanAmountDigits / 4> kGroupUnits{
    "", "만", "억", "조", "경", "해", "자", "양", "구", "간", "정", "재", "극"};
constexpr std::array<std::string_view, 10> kDigitWords{"영", "일", "이", "삼", "사",
                                                       "오", "육", "칠", "팔", "구"};
// The places inside a group, from its highest digit.
constexpr std::array<std::string_view, 4> kPlaceWords{"천", "백", "십", ""};

// The whole part of a decimal amount, as digits without leading zeros ("" for zero).
struct WholeAmount {
    // Leading zeros are never stored, so this size is the count checked against
    // kKoreanAmountDigits, and zero is empty.
    std::string digits;
    bool negative = false;
    // Set only by a non-zero fraction digit, so "1.00" is not marked as cut.
    bool fractionCut = false;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only spaces are trimmed; a tab or other blank makes the text fail the digit checks.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// amount -> [+|-] digits [","digits]... ["." digits]; a "," only between two digits.
std::optional<WholeAmount> readAmount(std::string_view text) {
    text = trimmed(text);
    WholeAmount whole;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        whole.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // A lone sign or "." is refused; "5." and ".5" pass because only one side must be non-empty.
    if (integer.empty() && fraction.empty()) return std::nullopt;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        const char c = integer[i];
        // "1,234" passes, while ",12", "12," and "1,,2" fail, because a comma needs a digit on
        // each side; the commas' spacing is not checked, so "12,34" passes too.
        const bool comma = c == ',' && i > 0 && i + 1 < integer.size() && isDigit(integer[i - 1]) &&
                           isDigit(integer[i + 1]);
        if (!isDigit(c) && !comma) return std::nullopt;
        // Zeros are kept only after the first non-zero digit: "007" gives "7" and "0" gives "".
        if (isDigit(c) && (c != '0' || !whole.digits.empty())) whole.digits += c;
    }
    for (char c : fraction) {
        if (!isDigit(c)) return std::nullopt;
        whole.fractionCut = whole.fractionCut || c != '0';
    }
    whole.negative = whole.negative && !whole.digits.empty();  // -0.5 is cut to 0, not -0
    return whole;
}

// The digits in groups of four, highest first: "1234567" -> {123, 4567}.
std::vector<int> groupsOf(const std::string& digits) {
    std::vector<int> groups;
    // For "1234567" (7 digits), first is 3, giving {123, 4567}; eight digits give two full groups,
    // and empty digits give no groups.
    const std::size_t first = digits.size() % 4 == 0 ? 4 : digits.size() % 4;
    for (std::size_t at = 0; at < digits.size(); at = at == 0 ? first : at + 4) {
        const std::size_t length = at == 0 ? first : 4;
        groups.push_back(std::stoi(digits.substr(at, length)));
    }
    return groups;
}

// 1234 -> "일천이백삼십사": every digit is written, 일 too, so that no word can be added in front.
std::string groupWords(int group) {
    std::string words;
    // scale runs 1000, 100, 10, 1, so the digits are read highest first; 105 is 0,1,0,5 and writes
    // 일백오, with the zero places skipped.
    for (std::size_t place = 0, scale = 1000; place < 4; ++place, scale /= 10) {
        const int digit = group / static_cast<int>(scale) % 10;
        if (digit == 0) continue;
        words += kDigitWords[static_cast<std::size_t>(digit)];
        words += kPlaceWords[place];
    }
    return words;
}

// 4567 -> "4,567".
std::string groupFigures(int group) {
    std::string figures = std::to_string(group);
    // Only a four-digit group gets a comma; a group of 45 stays "45" without padding.
    if (figures.size() == 4) figures.insert(1, ",");
    return figures;
}

std::string wordsOf(const WholeAmount& whole, std::string_view currency) {
    std::string words = "금 ";
    if (whole.negative) words += "마이너스 ";
    const std::vector<int> groups = groupsOf(whole.digits);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // A zero group is skipped together with its unit: 100000000 splits into {1, 0, 0} and
        // reads 일억 only.
        if (groups[i] == 0) continue;
        words += groupWords(groups[i]);
        // The unit index counts from the lowest group, so the last group gets the empty unit.
        words += kGroupUnits[groups.size() - 1 - i];
    }
    // An amount of zero has no groups and is written with the word for zero.
    if (groups.empty()) words += kDigitWords[0];
    words += currency;
    words += "정";
    return words;
}

std::string unitsOf(const WholeAmount& whole, std::string_view currency) {
    std::string units = whole.negative ? "-" : "";
    const std::vector<int> groups = groupsOf(whole.digits);
    bool first = true;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i] == 0) continue;
        // A space goes only between written groups, so skipped zero groups leave no double spaces.
        if (!first) units += ' ';
        first = false;
        units += groupFigures(groups[i]);
        units += kGroupUnits[groups.size() - 1 - i];
    }
    if (groups.empty()) units += '0';
    units += currency;
    return units;
}

}  // namespace

std::optional<KoreanAmount> koreanAmount(std::string_view amount, std::string_view currency) {
    const std::optional<WholeAmount> whole = readAmount(amount);
    // The limit is checked after leading zeros are dropped, so a zero-padded amount of any length
    // is accepted when its value fits.
    if (!whole || whole->digits.size() > static_cast<std::size_t>(kKoreanAmountDigits))
        return std::nullopt;
    return KoreanAmount{.words = wordsOf(*whole, currency),
                        .units = unitsOf(*whole, currency),
                        .fractionCut = whole->fractionCut};
}

std::optional<KoreanAmount> koreanAmount(const BigNumber& amount, std::string_view currency) {
    // A BigNumber goes through its text, so it meets the same parse and the same digit limit.
    return koreanAmount(BigNumber::toText(amount), currency);
}

std::string koreanAmountLine(const KoreanAmount& amount, std::string_view currency) {
    std::string line = amount.words + " (" + amount.units + ")";
    // The cut note follows only when a non-zero fraction was dropped.
    if (amount.fractionCut) {
        line += ' ';
        line += currency;
        line += kBelowOneUnitCut;
    }
    return line;
}

}  // namespace numiko
