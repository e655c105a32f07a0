#include "calculators/financial/loan_schedule.h"

#include <algorithm>

#include "numeric/elementary_functions.h"

namespace numiko {

namespace {

// The part of the balance a month repays: never less than nothing, never more than the
// balance (a payment cut far below the annuity can leave nothing for the last month).
BigNumber within(const BigNumber& part, const BigNumber& balance) {
    if (part < 0) return {};
    return balance < part ? balance : part;
}

// The principal repaid in month `month` (from 1) on this balance, before the last month.
class Repayment {
  public:
    explicit Repayment(const LoanTerms& terms) : terms_(terms) {
        const int months = terms.months - terms.graceMonths;
        if (terms.method == LoanMethod::EqualPayment)
            payment_ = equalPayment(terms.principal, terms.yearlyRate, months);
        else if (terms.method == LoanMethod::EqualPrincipal)
            part_ = cutToWon(terms.principal / months);
    }

    BigNumber principalOf(int month, const BigNumber& balance, const BigNumber& interest) const {
        if (month == terms_.months) return balance;
        if (terms_.method == LoanMethod::Bullet || month <= terms_.graceMonths) return {};
        if (terms_.method == LoanMethod::EqualPrincipal) return within(part_, balance);
        return within(payment_ - interest, balance);
    }

  private:
    const LoanTerms& terms_;
    BigNumber payment_;
    BigNumber part_;
};

}  // namespace

BigNumber cutToWon(const BigNumber& value) {
    return BigNumber::parse(BigNumber::format(value, 10, 0));
}

// The rate times the balance first, then the division: 1,200 won at 5 % is exactly 5 won,
// where a monthly rate written out to its last digit would give 4.999... and lose a won.
BigNumber monthInterest(const BigNumber& balance, const BigNumber& yearlyRate) {
    return cutToWon(balance * yearlyRate / 1200);
}

BigNumber equalPayment(const BigNumber& principal, const BigNumber& yearlyRate, int months) {
    if (yearlyRate.isZero()) return cutToWon(principal / months);
    const BigNumber rate = yearlyRate / 1200;
    const BigNumber growth = elementary::pow(rate + 1, BigNumber::fromInt(months));
    return cutToWon(principal * rate * growth / (growth - 1));
}

std::vector<LoanRow> loanSchedule(const LoanTerms& terms) {
    LoanTerms used = terms;
    if (used.method == LoanMethod::Bullet) used.graceMonths = 0;
    const Repayment repayment(used);
    std::vector<LoanRow> rows;
    rows.reserve(static_cast<std::size_t>(std::max(used.months, 0)));
    BigNumber balance = used.principal;
    for (int month = 1; month <= used.months; ++month) {
        LoanRow row;
        row.interest = monthInterest(balance, used.yearlyRate);
        row.principal = repayment.principalOf(month, balance, row.interest);
        row.payment = row.principal + row.interest;
        balance -= row.principal;
        row.balance = balance;
        rows.push_back(std::move(row));
    }
    return rows;
}

LoanTotals loanTotals(const LoanTerms& terms, const std::vector<LoanRow>& rows) {
    LoanTotals totals;
    if (rows.empty()) return totals;
    for (const LoanRow& row : rows) {
        totals.interest += row.interest;
        totals.paid += row.payment;
    }
    totals.first = rows.front().payment;
    totals.last = rows.back().payment;
    if (terms.method == LoanMethod::Bullet) {
        totals.monthly = rows.front().interest;
    } else {
        const auto grace =
            static_cast<std::size_t>(std::clamp(terms.graceMonths, 0, terms.months - 1));
        totals.monthly = rows[grace].payment;
    }
    return totals;
}

}  // namespace numiko
