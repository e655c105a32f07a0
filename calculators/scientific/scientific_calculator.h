// The scientific calculator: a code string edited at a caret with on-screen keys, translated
// into a script expression and evaluated by the script interpreter in the chosen radix; with
// Shift, degree/radian mode, a rounding correction, a memory list, statistics values and a
// history of evaluated expressions.
//
// The view forwards keys, caret moves and control changes, runs the dialogs press() asks for
// and shows what the calculator holds; it keeps no state of its own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calculators/scientific/expression_history.h"
#include "calculators/scientific/scientific_keys.h"
#include "calculators/scientific/statistics_data.h"
#include "shell/expression_calculator.h"
#include "shell/memory_slots.h"

namespace numiko {

// What a key asks of the view beyond showing the calculator again.
enum class ScientificRequest {
    None,
    Close,        // OFF
    LoadData,     // Shift + "Xor": choose a data file, then loadDataFile
    ShowData,     // Shift + "Lsft": the data dialog over data()
    PickHistory,  // "PB": the history dialog, then pickHistory
};

class ScientificCalculator : public ExpressionCalculator {
  public:
    static constexpr int kDisplayLineLength = 28;
    static constexpr int kMinDigits = -1;  // every digit the result holds
    static constexpr int kMaxDigits = 250;
    static constexpr int kStartDigits = 15;
    static constexpr int kMemoryCapacity = 21;

    explicit ScientificCalculator(Evaluator evaluate);

    ScientificRequest press(ScientificControl key);
    // A character typed on the keyboard: digits of the radix (a-f too in radix 16),
    // + - * / ( ) . ! % ^ and "=". False when it means nothing here.
    bool typeCharacter(char32_t c);

    // The radix list: converts the number the code string ends with into the new radix.
    void setRadix(int radix);
    // "R": converts the number the code string ends with between degrees and radians.
    void setRadian(bool on);
    void setCorrection(bool on) { correction_ = on; }
    // The up-down control: one step up or down, kept within kMinDigits to kMaxDigits.
    void stepDigits(int delta);
    // An entry of the memory list, newest first: typed in at the caret.
    void recallMemory(int index);
    // A data file read apart from the calculator, so that a long one can be read on another
    // thread while the window stays responsive.
    struct DataFile {
        enum class Status { Read, Unreadable, Cancelled };
        Status status = Status::Unreadable;
        std::vector<BigNumber> values;  // Read: the file's numbers in file order
    };
    // Reads every number of a data file in the radix; Unreadable when the file cannot be
    // read or holds a number the radix cannot, Cancelled when `progress` asked to stop.
    static DataFile readDataFile(const std::string& path, int radix,
                                 const StatisticsData::Progress& progress = {});
    // The numbers of a data file read, added as Load adds them.
    void addData(const std::vector<BigNumber>& values) { data_.addAll(values); }
    // Adds every number of a data file read in the current radix; false when it cannot be
    // read or holds a number the radix cannot (nothing is added then).
    bool loadDataFile(const std::string& path);
    // The code string chosen in the history replaces the expression.
    void pickHistory(const std::u32string& codes);

    // A key's caption and whether it can be pressed, for the current radix and Shift.
    std::string_view keyCaption(ScientificControl key) const;
    bool keyEnabled(ScientificControl key) const;

    int radix() const { return radix_; }
    int digitsToShow() const { return digits_; }
    bool shifted() const { return shifted_; }
    bool radian() const { return radian_; }
    bool correction() const { return correction_; }
    const MemorySlots& memory() const { return memory_; }
    const ExpressionHistory& history() const { return history_; }
    const StatisticsData& data() const { return data_; }
    StatisticsData& data() { return data_; }  // the data dialog edits it in place

    // Kept between runs: radix, digits, R and A among the preferences, the memory list and
    // the history among the data. Statistics values stay with the window. restore() is for a
    // calculator just opened; a value that does not read or lies outside its range (a radix
    // of 7, 9999 digits, a history entry no key could type) is ignored.
    void restore(const Settings& kept);
    void keep(const Settings& kept) const;

  private:
    ScientificRequest pressShifted(const ShiftedKey& key);
    void pressDigit(ScientificControl key);
    void evaluate();
    void addDataValue();
    void insertStatistic(const std::optional<BigNumber>& value);
    BigNumber trailingValue() const;
    // Shows the codes made, or the error message when they cannot be made (a number beyond
    // what the radix can write).
    void showOrError(const std::function<std::u32string()>& codes);
    void restorePreferences(const SettingsStore& preferences);

    int radix_ = 10;
    int digits_ = kStartDigits;
    bool shifted_ = false;
    bool radian_ = false;
    bool correction_ = false;
    MemorySlots memory_{kMemoryCapacity};
    ExpressionHistory history_;
    StatisticsData data_;
};

}  // namespace numiko
