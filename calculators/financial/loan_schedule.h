// The month-by-month repayment of a loan in whole won, as banks keep it:
//
// - a month's interest is the balance times the yearly rate over 12, cut to whole won;
// - 원리금균등 pays the annuity P r / (1 - (1 + r)^-n) every month, cut to whole won (P / n at
//   a zero rate); 원금균등 repays P / n of the principal every month, cut to whole won; both
//   pay interest only during the grace period and over n = term - grace months after it;
// - 만기일시 pays the interest every month and the principal with the last one;
// - the last payment repays whatever balance is left, so the balance ends at exactly 0.
//
// Every amount is a whole number of won, exact: the rows add up to the totals to the won.
#pragma once

#include <vector>

#include "numeric/big_number.h"

namespace numiko {

enum class LoanMethod : int { EqualPayment = 0, EqualPrincipal = 1, Bullet = 2 };

struct LoanTerms {
    BigNumber principal;   // whole won, above 0
    BigNumber yearlyRate;  // percent a year, below 1200 (100 % a month)
    int months = 0;        // the whole term, the grace period included
    int graceMonths = 0;   // interest only at the start; below months (ignored under 만기일시)
    LoanMethod method = LoanMethod::EqualPayment;
};

struct LoanRow {
    BigNumber payment;    // principal + interest
    BigNumber principal;  // repaid this month
    BigNumber interest;
    BigNumber balance;  // left after this month
};

struct LoanTotals {
    BigNumber monthly;  // see loanTotals
    BigNumber first;
    BigNumber last;
    BigNumber interest;
    BigNumber paid;
};

// The value with everything below one won cut off (toward zero).
BigNumber cutToWon(const BigNumber& value);

// A month's interest on the balance: balance x rate / 1200, cut to whole won.
BigNumber monthInterest(const BigNumber& balance, const BigNumber& yearlyRate);

// The equal monthly payment of the annuity that repays the principal in this many months,
// cut to whole won.
BigNumber equalPayment(const BigNumber& principal, const BigNumber& yearlyRate, int months);

// One row per month of the term.
std::vector<LoanRow> loanSchedule(const LoanTerms& terms);

// The sums of the rows, their first and last payment, and the monthly payment: under
// 원리금균등 and 원금균등 the payment of the first month after the grace period, under
// 만기일시 the monthly interest.
LoanTotals loanTotals(const LoanTerms& terms, const std::vector<LoanRow>& rows);

}  // namespace numiko
