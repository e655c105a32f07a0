// Amounts of money as Korean readers write them: 한글 금액, the form of contracts and receipts
// ("금 일백이십삼만사천오백육십칠원정"), and the amount in 만/억/조 units ("123만 4,567원").
//
// The amount comes as exact decimal text (what BigNumber::toText writes, or a money field's
// grouped "1,234,567.89"), so no digit passes through a double. Both forms are of whole
// amounts: a fraction below one unit is cut off toward zero, as banks cut below one 원, and
// the result says so. The units run in steps of four digits up to 극 (10^48): an amount whose
// whole part has more than 52 digits (10^52 or more) has no name and is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numiko {

class BigNumber;

struct KoreanAmount {
    std::string words;         // "금 일백이십삼만사천오백육십칠원정"
    std::string units;         // "123만 4,567원"
    bool fractionCut = false;  // digits below one unit were dropped
};

// The most whole digits an amount may have: 9999극 9999재 ... 9999.
inline constexpr int kKoreanAmountDigits = 52;

// Why no Korean amount is shown for an amount past the last unit.
inline constexpr std::string_view kKoreanAmountTooLarge =
    "금액이 너무 커서 한글 금액으로 나타낼 수 없습니다.";
// The two ways a page copies an amount in Korean.
inline constexpr std::string_view kCopyKoreanWords = "한글 금액 복사";
inline constexpr std::string_view kCopyKoreanUnits = "만/억/조 복사";
// After a currency's name: digits below one unit were cut ("원 미만 버림").
inline constexpr std::string_view kBelowOneUnitCut = " 미만 버림";

// Both forms of the amount in decimal text: an optional sign, digits (with "," between them
// if grouped) and an optional fraction after a ".". currency names the unit ("원", or
// another currency's name). Nothing for text that is no such amount, or one of more than
// kKoreanAmountDigits whole digits.
std::optional<KoreanAmount> koreanAmount(std::string_view amount, std::string_view currency = "원");
std::optional<KoreanAmount> koreanAmount(const BigNumber& amount, std::string_view currency = "원");

// Both forms on one line, as a page shows them under a result: "금 일백오만원정 (105만원)",
// followed by "원 미만 버림" where digits below one unit were cut.
std::string koreanAmountLine(const KoreanAmount& amount, std::string_view currency = "원");

}  // namespace numiko
