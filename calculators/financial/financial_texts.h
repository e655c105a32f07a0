// Texts of the financial screen, exactly as its four pages show them.
#pragma once

#include <array>
#include <string_view>

namespace numiko::financial_texts {

// Window title; the four tab captions follow in the order deposit, installment, time value, loan.
inline constexpr std::string_view kTitle = "재무용 계산기";
inline constexpr std::string_view kDepositTab = "예치식";
inline constexpr std::string_view kInstallmentTab = "적립식";
inline constexpr std::string_view kTimeValueTab = "가치평가";
inline constexpr std::string_view kLoanTab = "대출";

// Labels shared by the deposit and installment pages.
inline constexpr std::string_view kRateLabel = "연이율";
inline constexpr std::string_view kApplyTax = "적용";
inline constexpr std::string_view kPeriodLabel = "기간";
inline constexpr std::string_view kMaturityLabel = "만기시";
inline constexpr std::string_view kPrincipalTotalLabel = "원금총액";
inline constexpr std::string_view kInterestTotalLabel = "이자총액";
inline constexpr std::string_view kYieldLabel = "수익율";
// Period unit choices; makeCombo adds items in this order, so combo index 0 is months and index 1
// is years.
inline constexpr std::array<std::string_view, 2> kPeriodUnits{"월", "년"};
inline constexpr std::string_view kInterestBeforeTaxLabel = "세전 이자";
inline constexpr std::string_view kTaxAmountLabel = "세금";
inline constexpr std::string_view kAfterTaxTip = "세금을 뺀 이자 (세후 이자)";

// The tax rates on interest a button fills in beside the rate.
struct TaxPreset {
    std::string_view caption;
    // Written into the tax edit as text, just as a user would type it, not as a number.
    std::string_view rate;  // percent, as typed
};
// Each preset gets its own button with ids counting up from TaxPreset: on the deposit page 1142 to
// 1144, just below PeriodWords at 1145, and on the installment page 1152 to 1154, below 1155. A
// fourth preset would reach the PeriodWords id.
inline constexpr std::array<TaxPreset, 3> kTaxPresets{{
    {"일반과세 15.4%", "15.4"},
    {"세금우대 9.5%", "9.5"},
    {"비과세 0%", "0"},
}};

// The spaces inside the two tax labels are part of the text as the pages show it.
inline constexpr std::string_view kDepositTaxLabel = "세   율";
inline constexpr std::string_view kDepositLabel = "예치금";
// Deposit methods in combo order: simple interest at index 0, then yearly, six-monthly,
// three-monthly and monthly compounding.
inline constexpr std::array<std::string_view, 5> kDepositMethods{"단리", "연복리", "6개월복리",
                                                                 "3개월복리", "매월복리"};

inline constexpr std::string_view kInstallmentTaxLabel = "세  율";
inline constexpr std::string_view kPaymentLabel = "납입금";
// Installment methods in combo order: simple, yearly compounding, monthly compounding.
inline constexpr std::array<std::string_view, 3> kInstallmentMethods{"단리", "연복리", "월복리"};

inline constexpr std::string_view kKindLabel = "계산 종류";
inline constexpr std::string_view kAmountLabel = "금액";
inline constexpr std::string_view kYearsLabel = "경과년수";
inline constexpr std::string_view kTimeValueRateLabel = "금리/물가상승률";
inline constexpr std::string_view kResultLabel = "평가 결과";
inline constexpr std::array<std::string_view, 4> kKinds{"화폐 미래 가치", "화폐 현재 가치",
                                                        "연금 미래 가치", "연금 현재 가치"};
// Indexed by the same position as kKinds; both arrays hold four entries, one for each kind, in the
// same order.
inline constexpr std::array<std::string_view, 4> kKindExplanations{
    "현재의 일정 금액을 미래의 시점에서 평가한 가치를 계산합니다. 물가 상승률을 입력 합니다.",
    "미래의 금액을 현재 시점에서 평가한 가치를 계산 합니다. 물가 상승률을 입력 합니다.",
    "매기간 말에 발생하는 현금 흐름을 미래 일정 시점 기준으로 평가한 가치 입니다. 금리를 "
    "입력합니다",
    "미래의 매기간 말에 발생하는 현금흐름을 현재 시점에서 평가한 가치입니다. 금리를 입력합니다.",
};

inline constexpr std::string_view kLoanPrincipalLabel = "대출금";
inline constexpr std::string_view kLoanTermLabel = "대출기간";
inline constexpr std::string_view kGraceLabel = "거치기간";
inline constexpr std::string_view kRepaymentLabel = "상환방법";
// Repayment methods in combo order for the loan page.
inline constexpr std::array<std::string_view, 3> kRepaymentMethods{"원리금균등", "원금균등",
                                                                   "만기일시"};
// Labels of the loan page's result fields, in the order of the LoanControl results.
inline constexpr std::string_view kMonthlyPaymentLabel = "월 상환금";
inline constexpr std::string_view kFirstPaymentLabel = "첫 회 상환금";
inline constexpr std::string_view kLastPaymentLabel = "마지막 회 상환금";
inline constexpr std::string_view kLoanInterestLabel = "총 이자";
inline constexpr std::string_view kTotalPaidLabel = "총 상환금";

// Missing inputs.
inline constexpr std::string_view kSelectDepositUnknown = "기간,예치금,만기시 중 하나를 선택하세요";
// The installment counterpart of the message above, naming the installment page's three possible
// unknowns.
inline constexpr std::string_view kSelectInstallmentUnknown =
    "기간,납임금,만기시 중 하나를 선택하세요";
// Messages for an empty input, the kind a page passes to required() so that its Refusal names the
// missing field.
inline constexpr std::string_view kRateMissing = "연이율을 입력시켜 주세요";
inline constexpr std::string_view kTaxMissing = "세율을 입력시켜 주세요";
inline constexpr std::string_view kPeriodMissing = "기간을 입력시켜 주세요";
inline constexpr std::string_view kDepositMissing = "예치금을 입력시켜 주세요";
inline constexpr std::string_view kPaymentMissing = "납입금을 입력시켜 주세요";
inline constexpr std::string_view kMaturityMissing = "만기시 금액을 입력시켜 주세요";
inline constexpr std::string_view kAmountMissing = "금액을 입력시켜 주세요";
inline constexpr std::string_view kYearsMissing = "경과년수 입력시켜 주세요";
inline constexpr std::string_view kTimeValueRateMissing = "금리 물가 상승률을 입력시켜 주세요";
inline constexpr std::string_view kLoanPrincipalMissing = "대출금을 입력시켜 주세요";

// Inputs the formulas cannot take.
inline constexpr std::string_view kZeroDivisor =
    "0으로 나누게 되어 계산할 수 없습니다. 금액, 이율, 기간을 확인해 주세요";
// Calculate() and schedule() show kZeroDivisor for DivisionByZero and kOutOfRange for OutOfDomain.
inline constexpr std::string_view kOutOfRange =
    "계산할 수 없는 값입니다. 결과가 너무 크거나 입력값이 맞지 않습니다";
// Messages for inputs that are present but outside what the formulas accept.
inline constexpr std::string_view kPaymentNotPositive = "납입금은 0보다 커야 합니다";
inline constexpr std::string_view kMaturityNotPositive = "만기시 금액은 0보다 커야 합니다";
// The period toward a maturity below what is paid in would be negative.
inline constexpr std::string_view kMaturityBelowDeposit =
    "만기시 금액이 원금보다 작아서 기간을 구할 수 없습니다";
inline constexpr std::string_view kMaturityUnreachable =
    "입력한 납입금과 이율로는 만기시 금액에 도달할 수 없습니다";
// The annuity kinds are limited to 1,000 elapsed years.
inline constexpr std::string_view kTooManyYears = "연금은 경과년수 1,000년까지 계산할 수 있습니다";
inline constexpr std::string_view kLoanNotPositive = "대출금은 0보다 커야 합니다";
inline constexpr std::string_view kLoanNotWholeWon = "대출금은 원 단위로 입력해 주세요";
inline constexpr std::string_view kTermNotPositive = "대출기간은 0보다 커야 합니다";
inline constexpr std::string_view kTermNotWholeMonths = "대출기간은 개월 단위로 입력해 주세요";
inline constexpr std::string_view kGraceNotWholeMonths = "거치기간은 개월 단위로 입력해 주세요";
// The limit is 1,200 months, the same count as FinancialPage::kMaxScheduleRows.
inline constexpr std::string_view kTermTooLong =
    "대출기간은 1,200개월(100년)까지 계산할 수 있습니다";
// The yearly rate divided by 12 gives the monthly rate, so 1,200% a year is 100% a month, the
// bound this message names.
inline constexpr std::string_view kMonthlyRateTooHigh =
    "월 이율이 100% 이상입니다. 연이율은 1,200%보다 작아야 합니다";
inline constexpr std::string_view kGraceNotShorter = "거치기간은 대출기간보다 짧아야 합니다";

// The schedule under "상세".
inline constexpr std::string_view kScheduleButton = "상세";
inline constexpr std::string_view kScheduleTitle = "상세 내역";
inline constexpr std::string_view kCopyCsv = "CSV 복사";
inline constexpr std::string_view kClose = "닫기";
// schedule() shows this when nothing has been calculated since the inputs last changed.
inline constexpr std::string_view kCalculateFirst = "먼저 = 키로 계산해 주세요";
// Column headers of schedule tables; each page uses the columns that fit its kind of schedule.
inline constexpr std::string_view kRoundColumn = "회차";
inline constexpr std::string_view kMonthColumn = "개월";
inline constexpr std::string_view kYearColumn = "연차";
inline constexpr std::string_view kPaymentColumn = "납입금";
inline constexpr std::string_view kRepaymentColumn = "상환금";
inline constexpr std::string_view kPrincipalColumn = "원금";
inline constexpr std::string_view kInterestColumn = "이자";
inline constexpr std::string_view kBalanceColumn = "잔액";
inline constexpr std::string_view kValueColumn = "가치";

// The parts of the balance its chart stacks.
inline constexpr std::string_view kPrincipalPart = "원금";
inline constexpr std::string_view kInterestPart = "이자";
// kPrincipalPart and kInterestPart above are the two series principalAndInterest() gives a new
// BalanceChart.
inline constexpr std::string_view kRemainingPrincipalPart = "남은 원금";
inline constexpr std::string_view kRemainingInterestPart = "남은 이자";

}  // namespace numiko::financial_texts
