/*
 * Computes the value of one amount, or of a yearly series of equal amounts, after some years at a
 * yearly rate, and builds the year-by-year schedule and chart of it. calculate stores the inputs
 * in amount_, years_ and growth_. valueAfter, chartParts and buildSchedule all read those stored
 * values, so a schedule reflects the last calculate. kind_ picks both the formula and the chart's
 * shape, and it is kept in settings under the key "kind".
 */
#include "calculators/financial/time_value_page.h"

#include "calculators/financial/financial_texts.h"
#include "numeric/elementary_functions.h"

namespace numiko {

namespace texts = financial_texts;

namespace {

using Id = TimeValueControl;
constexpr auto id = controlId<Id>;

}  // namespace

TimeValuePage::TimeValuePage()
    : FinancialPage({{id(Id::AmountEdit), true, true},
                     {id(Id::YearsEdit), true, false},
                     {id(Id::RateEdit), true, false},
                     {id(Id::ResultEdit), false, true}}) {}

void TimeValuePage::setKind(int kind) {
    // An index outside kKinds is ignored and the current kind stays, so kind_ always stays within
    // kKinds's range.
    if (kind < 0 || kind >= static_cast<int>(texts::kKinds.size())) return;
    kind_ = kind;
    inputsChanged();
}

void TimeValuePage::restoreChoices(const SettingsStore& store, std::string_view group) {
    const int kinds = static_cast<int>(texts::kKinds.size());
    // readInt is given the range 0 to the last kind, and any value it returns still passes through
    // setKind's own check.
    if (const auto kind = readInt(store, keyOf(group, "kind"), 0, kinds - 1)) setKind(*kind);
}

void TimeValuePage::keepChoices(SettingsStore& store, std::string_view group) const {
    writeInt(store, keyOf(group, "kind"), kind_);
}

std::string_view TimeValuePage::explanation() const {
    return texts::kKindExplanations[static_cast<std::size_t>(kind_)];
}

int TimeValuePage::wholeYears(const BigNumber& years) const {
    // Below one year an annuity has made no payment, so it has 0 years. Entries from
    // kMaxAnnuityYears + 1 on are refused before the loops in valueAfter run that many times. stoi
    // stops at the point, so 12.7 years gives 12.
    if (years < 1) return 0;
    if (years >= kMaxAnnuityYears + 1) throw Refusal{texts::kTooManyYears};
    return std::stoi(plainText(years));  // the digits before the point
}

BigNumber TimeValuePage::valueAfter(const BigNumber& years) const {
    switch (kind_) {
        case FutureValue:
            // The exponent may be fractional here, unlike the whole years of the annuities.
            return amount_ * elementary::pow(growth_, years);
        case PresentValue:
            return amount_ / elementary::pow(growth_, years);
        case AnnuityFuture: {
            const int n = wholeYears(years);
            BigNumber sum;
            // Payments fall at the end of each year, so the k-th one grows for n - k years and the
            // last one earns nothing. With 100 at 10 % over 2 years this gives 110 + 100 = 210.
            for (int k = 1; k <= n; ++k)
                sum += amount_ * elementary::pow(growth_, BigNumber::fromInt(n - k));
            return sum;
        }
        // This branch covers AnnuityPresent, where each payment is discounted by its own year.
        // With 100 at 10 % over 2 years this gives about 90.91 + 82.64 = 173.55.
        default: {
            const int n = wholeYears(years);
            BigNumber sum;
            for (int k = 1; k <= n; ++k)
                sum += amount_ / elementary::pow(growth_, BigNumber::fromInt(k));
            return sum;
        }
    }
}

void TimeValuePage::calculate() {
    amount_ = required(id(Id::AmountEdit), texts::kAmountMissing);
    years_ = required(id(Id::YearsEdit), texts::kYearsMissing);
    // A rate of 5 gives a growth of 1.05.
    growth_ = required(id(Id::RateEdit), texts::kTimeValueRateMissing) / 100 + 1;
    setFieldText(id(Id::ResultEdit), moneyText(valueAfter(years_)));
}

// A future value drawn as what was paid in and the interest on it; a present value as the
// value alone, which no payment adds up to.
BalanceChart TimeValuePage::emptyChart() const {
    if (kind_ == PresentValue || kind_ == AnnuityPresent)
        return BalanceChart(texts::kYearColumn, {texts::kValueColumn});
    return principalAndInterest(texts::kYearColumn);
}

std::vector<BigNumber> TimeValuePage::chartParts(const BigNumber& year,
                                                 const BigNumber& value) const {
    if (kind_ == PresentValue || kind_ == AnnuityPresent) return {value};
    // An annuity has paid amount_ once a year, so 3 years of 100 show 300 paid and the rest as
    // interest. A single amount was paid once.
    const BigNumber paid = kind_ == AnnuityFuture ? amount_ * year : amount_;
    return {paid, value - paid};
}

// The value had the horizon been each year up to the one entered. An annuity's values are
// carried from year to year, so that a long one stays quick: a year more is one more
// payment on top of the last value grown by a year.
ScheduleTable TimeValuePage::buildSchedule() const {
    ScheduleTable table{{std::string(texts::kYearColumn), std::string(texts::kValueColumn)}, {}};
    table.chart = emptyChart();
    const bool annuity = kind_ == AnnuityFuture || kind_ == AnnuityPresent;
    // Year 0 starts the chart with the amount itself for a single sum, and with nothing for an
    // annuity, which has no payment before year one.
    table.chart.add(BigNumber(), chartParts(BigNumber(), annuity ? BigNumber() : amount_));
    // An annuity runs over whole years only. A single amount runs to the entered horizon, so a
    // fractional years_ becomes the last point.
    const BigNumber end = annuity ? BigNumber::fromInt(wholeYears(years_)) : years_;
    BigNumber carried;
    for (const BigNumber& year : schedulePoints(end, BigNumber::fromInt(1), kMaxScheduleRows)) {
        BigNumber value;
        if (kind_ == AnnuityFuture)
            value = carried = carried * growth_ + amount_;
        else if (kind_ == AnnuityPresent)
            value = carried = carried + amount_ / elementary::pow(growth_, year);
        else
            value = valueAfter(year);
        table.rows.push_back({plainText(year), centsText(value)});
        table.chart.add(year, chartParts(year, cents(value)));
    }
    return table;
}

int TimeValuePage::answerField() const {
    return id(Id::ResultEdit);
}

}  // namespace numiko
