// What the three financial pages share: fields held as text, the current field that takes
// the keypad's keys, money fields grouped with "," while typing, a calculation that either
// writes all its results or, with a message, none, and the schedule under "상세".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/financial/schedule_table.h"
#include "numeric/big_number.h"
#include "shell/keypad_page.h"
#include "shell/korean_amount.h"
#include "shell/settings.h"

namespace numiko {

class FinancialPage : public KeypadPage {
  public:
    static constexpr std::size_t kMaxScheduleRows = 1200;

    // Runs the page's calculation; a missing input or a value the formulas cannot take
    // leaves its message and changes no field.
    void Calculate() final;

    const std::string& fieldText(int id) const;
    // The answer of the last calculation, while the inputs are unchanged.
    std::string lastResult() const override;
    bool isFieldEnabled(int id) const;

    // The table of the last calculation with its chart, or none with a message when nothing
    // has been calculated since the inputs last changed.
    std::optional<ScheduleTable> schedule();

    // The last inputs are kept between runs under the page's group, with what the page's own
    // choices are (the unknown, the method, the kind); results are not kept. An input that
    // typing could not have made, or a choice outside its list, is ignored.
    void restore(const SettingsStore& store, std::string_view group);
    void keep(SettingsStore& store, std::string_view group) const;

    // ====== Amounts in Korean ======
    // A money field took the focus: its amount is the one read out in Korean from now on.
    // Until one has, and after each calculation, it is the page's answer, or its first money
    // result.
    void selectKoreanField(int id);
    int koreanField() const;
    // A money field's amount in 한글 금액 and in 만/억/조 units; none while it is empty.
    std::optional<KoreanAmount> koreanAmountOf(int id) const;
    // The amount of koreanField() on one line (koreanAmountLine): "금 일백오만원정 (105만원)",
    // or why it cannot be read; empty for an empty field.
    std::string koreanLine() const;
    bool isMoneyField(int id) const;

    // "1234567.891" written as a money field shows it: grouped, at most two fraction digits,
    // cut, and no lone trailing point.
    static std::string moneyText(const BigNumber& value);
    // A solved deposit or payment: rounded half up to whole won, grouped.
    static std::string roundedMoneyText(const BigNumber& value);
    // The same without grouping: periods and yields.
    static std::string plainText(const BigNumber& value);
    // The value cut to whole cents (two fraction digits).
    static BigNumber cents(const BigNumber& value);
    // An amount in a schedule: cut to cents and written with exactly two fraction digits, so
    // that every row reads alike ("50000.00").
    static std::string centsText(const BigNumber& value);
    // A number of months in years and months: "5년 9개월", "1년", "11.99개월"; the months
    // cut to two fraction digits like a period, and left out when that leaves none.
    static std::string periodInWords(const BigNumber& months);

  protected:
    struct FieldSpec {
        int id;
        bool input;  // takes the focus and the keypad
        bool money;  // grouped with ","
    };
    explicit FinancialPage(std::initializer_list<FieldSpec> fields);

    // Stops a calculation with a message for the user.
    struct Refusal {
        std::string_view message;
    };

    virtual void calculate() = 0;  // may throw Refusal or a numeric error
    // The page's choices, kept beside its inputs; restored before the inputs, so that an
    // input the choices disable stays empty.
    virtual void restoreChoices(const SettingsStore& store, std::string_view group) = 0;
    virtual void keepChoices(SettingsStore& store, std::string_view group) const = 0;
    virtual int answerField() const = 0;  // the field calculate() answers in
    virtual ScheduleTable buildSchedule() const = 0;

    void setFieldText(int id, std::string text);
    void setFieldEnabled(int id, bool enabled);
    // Only an enabled input edit takes keys: never the edit of the unknown or a result.
    bool takesKeys(int id) const override;
    TextField* findField(int id) override;
    void fieldChanged(int /*id*/) override { inputsChanged(); }
    // Any change of input makes the last schedule stale.
    void inputsChanged() { calculated_ = false; }
    void markCalculated() { calculated_ = true; }

    // An empty chart of a balance split into the principal and the interest on it.
    static BalanceChart principalAndInterest(std::string_view periodTitle);

    // The field read as a decimal number ("," removed); an empty field refuses with message.
    BigNumber required(int id, std::string_view message) const;

    // "financial/deposit/1014": the key of a control under the page's group.
    static std::string keyOf(std::string_view group, std::string_view name);

  private:
    struct Field {
        TextField text;
        bool input = false;
        bool money = false;
        bool enabled = true;
    };
    Field* find(int id);
    const Field* find(int id) const;

    std::map<int, Field> fields_;
    bool calculated_ = false;
    int koreanField_ = kNoField;
};

}  // namespace numiko
