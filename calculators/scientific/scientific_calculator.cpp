/*
 * Implements the scientific calculator on top of ExpressionCalculator. press() routes a key to its
 * shifted action, digit entry, the shared editor and memory helpers, or its own actions, and
 * returns a ScientificRequest when the view must run a dialog. The radix, Shift, radian and
 * correction state decide which digit keys can be pressed, what captions they show, how codes are
 * translated and how results are written. An evaluation enters the history only when its result
 * was shown. Radix and angle changes rewrite the display from the number the code string ends
 * with.
 */
#include "calculators/scientific/scientific_calculator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calculators/scientific/scientific_codes.h"
#include "calculators/scientific/scientific_numbers.h"
#include "calculators/scientific/scientific_translator.h"
#include "numeric/out_of_domain.h"
#include "shell/editor_keys.h"
#include "shell/result_text.h"
#include "text/text_file.h"
#include "text/utf8_text.h"

namespace numiko {

namespace {

using Key = ScientificControl;

constexpr std::array<Key, 10> kDigitKeys{Key::Key0, Key::Key1, Key::Key2, Key::Key3, Key::Key4,
                                         Key::Key5, Key::Key6, Key::Key7, Key::Key8, Key::Key9};

// The digit a key stands for, or -1 for a key that is no single digit.
int digitOf(Key key) {
    // The digit is the key's position in kDigitKeys, so Key7 gives 7; the array must stay in
    // Key0..Key9 order.
    const auto found = std::find(kDigitKeys.begin(), kDigitKeys.end(), key);
    return found == kDigitKeys.end() ? -1 : static_cast<int>(found - kDigitKeys.begin());
}

// Gives the key's row in kShiftedKeys, or null when the key has no Shift meaning and press() falls
// through to its plain action.
const ShiftedKey* findShifted(Key key) {
    const auto found = std::find_if(kShiftedKeys.begin(), kShiftedKeys.end(),
                                    [key](const ShiftedKey& row) { return row.id == key; });
    return found == kShiftedKeys.end() ? nullptr : &*found;
}

}  // namespace

ScientificCalculator::ScientificCalculator(Evaluator evaluate)
    : ExpressionCalculator(std::move(evaluate), kDisplayLineLength, scientificLabel) {}

ScientificRequest ScientificCalculator::press(Key key) {
    const KeyDef* row = findKey(kScientificKeypad, key);
    // Unknown keys and digit keys at or above the radix do nothing; keyEnabled applies the same
    // rule the view uses to grey them out.
    if (row == nullptr || !keyEnabled(key)) return ScientificRequest::None;
    if (shifted_) {
        // A key with a shifted row does only its shifted action; shifted_ is not cleared here. A
        // key without one falls through to its plain meaning.
        if (const ShiftedKey* shifted = findShifted(key)) return pressShifted(*shifted);
    }
    // Digits are handled before the editor and memory helpers, so the caption for the current
    // radix and Shift is inserted.
    if (digitOf(key) >= 0) {
        pressDigit(key);
        return ScientificRequest::None;
    }
    // A true return from either helper means the key was consumed. Memory keys are given
    // lastResult() to store.
    if (applyEditorKey(editor_, *row) || applyMemoryKey(memory_, row->action, lastResult()))
        return ScientificRequest::None;
    switch (row->action) {
        case KeyAction::Calculate:
            evaluate();
            break;
        case KeyAction::Shift:
            shifted_ = !shifted_;
            break;
        case KeyAction::Close:
            return ScientificRequest::Close;
        case KeyAction::Command:
            // History hands the dialog to the view. Data appends the number the code string ends
            // with to the statistics values.
            if (key == Key::History) return ScientificRequest::PickHistory;
            if (key == Key::Data) addDataValue();
            break;
        default:
            break;
    }
    return ScientificRequest::None;
}

ScientificRequest ScientificCalculator::pressShifted(const ShiftedKey& key) {
    switch (key.action) {
        case ShiftedAction::Insert:
            editor_.insert(key.code);
            break;
        case ShiftedAction::LoadData:
            return ScientificRequest::LoadData;
        case ShiftedAction::ShowData:
            // With no values there is nothing to show, so no dialog is asked for.
            return data_.empty() ? ScientificRequest::None : ScientificRequest::ShowData;
        case ShiftedAction::InsertSum:
            // An empty set gives nullopt, so no sum is inserted.
            insertStatistic(data_.empty() ? std::nullopt : std::optional(data_.sum()));
            break;
        case ShiftedAction::InsertMean:
            insertStatistic(data_.mean());
            break;
        case ShiftedAction::InsertSampleDeviation:
            insertStatistic(data_.sampleDeviation());
            break;
        case ShiftedAction::InsertPopulationDeviation:
            insertStatistic(data_.populationDeviation());
            break;
    }
    return ScientificRequest::None;
}

void ScientificCalculator::pressDigit(Key key) {
    // Inserts the caption as shown, so with Shift in radix 16, Key4 inserts "A" rather than "4".
    editor_.insert(decodeUtf8(keyCaption(key)));
}

bool ScientificCalculator::typeCharacter(char32_t c) {
    if (c == U'=') {
        evaluate();
        return true;
    }
    // Typed digits are explicit: "4" is a 4 even while Shift makes the key show "A".
    if (radix_ == 16 && c >= U'a' && c <= U'f') c = c - U'a' + U'A';
    if (isRadixDigit(c, radix_)) {
        editor_.insert(std::u32string(1, c));
        return true;
    }
    const std::string typed = encodeUtf8({&c, 1});
    // Any other character is matched against the keypad's typed-key bindings. Only keys whose
    // action is Insert count.
    const KeyDef* key = keypadKeyFor(kScientificKeypad, {TypedKeyKind::Character, typed});
    // A digit the radix has not is no key at all.
    if (key == nullptr || key->action != KeyAction::Insert ||
        digitOf(static_cast<Key>(key->id)) >= 0)
        return false;
    // Inserts the key's own text rather than the typed character.
    editor_.insert(decodeUtf8(key->text));
    return true;
}

// A non-digit key shows its plain or shifted caption, and a digit key at or above the radix shows
// nothing. With Shift in radix 16, keys 4 to 9 show A to F: Key4 gives kHexDigits[0] = "A", Key9
// gives kHexDigits[5] = "F". Any other digit key keeps its caption.
std::string_view ScientificCalculator::keyCaption(Key key) const {
    static constexpr std::array<std::string_view, 6> kHexDigits{"A", "B", "C", "D", "E", "F"};
    const KeyDef* row = findKey(kScientificKeypad, key);
    if (row == nullptr) return {};
    const int digit = digitOf(key);
    if (digit < 0) return row->captionFor(shifted_);
    if (digit >= radix_) return {};
    if (radix_ == 16 && shifted_ && digit >= 4) return kHexDigits[digit - 4];
    return row->caption;
}

bool ScientificCalculator::keyEnabled(Key key) const {
    // Non-digit keys give -1 and so are always enabled; Key9 in radix 8 gives 9, which is not
    // below 8, so it is disabled.
    return digitOf(key) < radix_;
}

void ScientificCalculator::evaluate() {
    // Taken before evaluating, so the history records the expression as it was typed.
    const HistoryEntry entry{editor_.codes(), encodeUtf8(editor_.labelText())};
    const std::optional<std::string> expression =
        translateCodes(insertImplicitMultiplication(entry.codes), {radix_, radian_});
    const bool shown = evaluateAndShow(
        expression ? std::optional(kAssignedResult.fill(*expression)) : std::nullopt, radix_,
        [this](const BigNumber& value) {
            // A result is written back as codes in the current radix with digits_ digits, rounded
            // by correctRounding first while correction is on.
            return numberCodes(correction_ ? correctRounding(value) : value, radix_, digits_);
        });
    // Only an expression whose result was shown enters the history.
    if (shown) history_.add(entry);
}

BigNumber ScientificCalculator::trailingValue() const {
    // Parses the number at the end of the code string in radix_, the radix it is assumed to be
    // written in.
    return BigNumber::parseRadix(encodeUtf8(trailingNumber(editor_.codes(), radix_)), radix_);
}

void ScientificCalculator::setRadix(int radix) {
    if (radix == radix_) return;
    const int from = radix_;
    radix_ = radix;
    if (editor_.empty()) return;
    // A number of 2^1024 or more has no digits in radix 2, 8 or 16: it is an error, never
    // its remainder.
    showOrError([&] {
        // Reads the old digits in the old radix and writes them in the new one: "FF" switched from
        // 16 to 10 becomes "255".
        radix_ = from;
        const BigNumber value = trailingValue();
        radix_ = radix;
        return numberCodes(value, radix_, digits_);
    });
}

// Replaces the whole code string with the codes made, not just its trailing number, so "2+FF"
// switched from radix 16 to radix 10 leaves only "255".
void ScientificCalculator::showOrError(const std::function<std::u32string()>& codes) {
    try {
        editor_.replaceAll(codes());
    } catch (const OutOfDomain&) {
        editor_.replaceAll(decodeUtf8(kEvaluationError));
    }
}

void ScientificCalculator::setRadian(bool on) {
    if (on == radian_) return;
    radian_ = on;
    if (editor_.empty()) return;
    showOrError([&] {
        const BigNumber value = trailingValue();
        // Turning R on treats the trailing value as degrees, so 180 becomes π written with digits_
        // digits; turning it off converts back.
        return numberCodes(on ? degreesToRadians(value) : radiansToDegrees(value), radix_, digits_);
    });
}

void ScientificCalculator::stepDigits(int delta) {
    // The result stays within -1 to 250; stepping down from 0 reaches -1, every digit, and any
    // further step down stays there.
    digits_ = std::clamp(digits_ + delta, kMinDigits, kMaxDigits);
}

void ScientificCalculator::recallMemory(int index) {
    // An index outside the memory list is ignored.
    if (index >= 0 && index < memory_.count()) editor_.insert(decodeUtf8(memory_.newest(index)));
}

void ScientificCalculator::addDataValue() {
    // Once the value is added the editor is cleared for the next value; an empty editor adds
    // nothing.
    if (editor_.empty()) return;
    try {
        data_.add(trailingValue());
        editor_.clear();
    } catch (const OutOfDomain&) {
        editor_.replaceAll(decodeUtf8(kEvaluationError));
    }
}

void ScientificCalculator::insertStatistic(const std::optional<BigNumber>& value) {
    // Only a present value greater than zero is inserted.
    if (!value || !(*value > 0)) return;
    try {
        editor_.insert(numberCodes(*value, radix_, digits_));
    } catch (const OutOfDomain&) {
        editor_.replaceAll(decodeUtf8(kEvaluationError));
    }
}

ScientificCalculator::DataFile ScientificCalculator::readDataFile(
    const std::string& path, int radix, const StatisticsData::Progress& progress) {
    // A file that cannot be read gives the default DataFile, whose status is Unreadable.
    const std::optional<std::string> text = readTextFile(path);
    if (!text) return {};
    try {
        std::optional<std::vector<BigNumber>> values =
            StatisticsData::readText(*text, radix, progress);
        // readText gives nullopt when progress returned false.
        if (!values) return {DataFile::Status::Cancelled, {}};
        return {DataFile::Status::Read, std::move(*values)};
    } catch (const OutOfDomain&) {
        // A number the radix cannot hold (2^1024 or more) refuses the whole file.
        return {};
    }
}

bool ScientificCalculator::loadDataFile(const std::string& path) {
    // With no progress callback this read cannot be cancelled.
    const DataFile file = readDataFile(path, radix_);
    if (file.status != DataFile::Status::Read) return false;
    data_.addAll(file.values);
    return true;
}

// ====== Kept between runs ======

namespace {

// Radix, digits, R and A go to the preferences store; memory and history go to the data store (see
// keep()).
constexpr std::string_view kRadixKey = "scientific/radix";
constexpr std::string_view kDigitsKey = "scientific/digits";
constexpr std::string_view kRadianKey = "scientific/radian";
constexpr std::string_view kCorrectionKey = "scientific/correction";
constexpr std::string_view kMemoryKey = "scientific/memory";
constexpr std::string_view kHistoryKey = "scientific/history";

// The memory holds results of every radix the calculator showed them in.
bool isStoredResult(std::string_view value) {
    // Checking against radix 16 accepts digits 0-9 and A-F, which covers entries written in radix
    // 2, 8 and 10 as well.
    return isResultText(value, 16);
}

}  // namespace

void ScientificCalculator::restore(const Settings& kept) {
    restorePreferences(kept.preferences());
    memory_.restore(kept.data(), kMemoryKey, isStoredResult);
    history_.restore(kept.data(), kHistoryKey);
}

void ScientificCalculator::restorePreferences(const SettingsStore& preferences) {
    // readInt bounds the value to 2..16, and only the four listed radices are applied; a missing
    // value equals none of them, and a stored 7 leaves radix 10.
    if (const std::optional<int> radix = readInt(preferences, kRadixKey, 2, 16);
        radix == 2 || radix == 8 || radix == 10 || radix == 16)
        setRadix(*radix);
    if (const std::optional<int> digits = readInt(preferences, kDigitsKey, kMinDigits, kMaxDigits))
        digits_ = *digits;
    // Likewise, with an empty editor setRadian only sets the mode.
    if (const std::optional<bool> radian = readFlag(preferences, kRadianKey)) setRadian(*radian);
    if (const std::optional<bool> correction = readFlag(preferences, kCorrectionKey))
        setCorrection(*correction);
}

// A const Settings still hands out writable stores, so keep() can write through it.
void ScientificCalculator::keep(const Settings& kept) const {
    SettingsStore& preferences = kept.preferences();
    writeInt(preferences, kRadixKey, radix_);
    writeInt(preferences, kDigitsKey, digits_);
    writeFlag(preferences, kRadianKey, radian_);
    writeFlag(preferences, kCorrectionKey, correction_);
    memory_.keep(kept.data(), kMemoryKey);
    history_.keep(kept.data(), kHistoryKey);
}

void ScientificCalculator::pickHistory(const std::u32string& codes) {
    // Clears first, so the picked codes replace the expression instead of being inserted at the
    // caret.
    editor_.clear();
    editor_.insert(codes);
}

}  // namespace numiko
