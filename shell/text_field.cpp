/*
 * Holds the text with caret and anchor, and routes every edit through store, which regroups a
 * grouped field, refuses text over the limit or with a second ".", and only then replaces the
 * content. Edits measure the caret as a count of characters other than ",", and store turns that
 * count back into a position, so the caret stays beside the same digits however regrouping moves
 * the commas.
 */
#include "shell/text_field.h"

#include <algorithm>

#include "shell/keypad_page.h"

namespace numiko {

namespace {

// How many characters of text before `end` are no grouping ",".
std::size_t significantBefore(std::string_view text, std::size_t end) {
    const std::string_view part = text.substr(0, std::min(end, text.size()));
    // For "1,234" and end 3 the part is "1,2", which holds two such characters.
    return part.size() - static_cast<std::size_t>(std::count(part.begin(), part.end(), ','));
}

// The position just after the `count`-th character that is no ",".
int positionAfter(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    std::size_t at = 0;
    // For "1,234" and count 2 the loop passes "1", the ",", then "2", giving position 3; a count
    // larger than the digits gives the end of the text.
    while (at < text.size() && seen < count) {
        if (text[at] != ',') ++seen;
        ++at;
    }
    return static_cast<int>(at);
}

}  // namespace

bool TextField::takes(char c) const {
    return rules_.accepted.find(c) != std::string_view::npos;
}

bool TextField::store(const std::string& text, std::size_t before) {
    const std::string shown = rules_.grouped ? KeypadPage::regroupDigits(text) : text;
    // A number has one point at most: "1.2.3" would be read as something else.
    if (shown.size() > rules_.maxLength || std::count(shown.begin(), shown.end(), '.') > 1)
        return false;
    text_ = shown;
    // Caret and anchor are set together, so any selection is gone after an edit.
    caret_ = anchor_ = rules_.grouped ? positionAfter(text_, before)
                                      : static_cast<int>(std::min(before, text_.size()));
    return true;
}

bool TextField::insert(std::string_view typed) {
    std::string kept;
    for (char c : typed)
        if (takes(c)) kept += c;
    if (kept.empty()) return false;
    const auto start = static_cast<std::size_t>(selectionStart());
    const auto end = static_cast<std::size_t>(selectionEnd());
    const std::string text = text_.substr(0, start) + kept + text_.substr(end);
    const std::size_t before =
        rules_.grouped ? significantBefore(text_, start) + kept.size() : start + kept.size();
    return store(text, before);
}

bool TextField::removeRange(int from, int to) {
    if (from >= to) return false;
    const auto start = static_cast<std::size_t>(from);
    const std::string text = text_.substr(0, start) + text_.substr(static_cast<std::size_t>(to));
    // After a removal the caret goes where the removed range began.
    const std::size_t before = rules_.grouped ? significantBefore(text_, start) : start;
    return store(text, before);
}

bool TextField::deleteBackward() {
    if (hasSelection()) return removeRange(selectionStart(), selectionEnd());
    int from = caret_;
    // A "," goes with the digit before it.
    while (from > 0 && rules_.grouped && text_[static_cast<std::size_t>(from - 1)] == ',')
        --from;
    // At the start of the text there is nothing before the caret, and nothing changes.
    return from > 0 && removeRange(from - 1, caret_);
}

bool TextField::deleteForward() {
    if (hasSelection()) return removeRange(selectionStart(), selectionEnd());
    int to = caret_;
    const int size = static_cast<int>(text_.size());
    // Delete likewise steps over a "," to remove the digit after it.
    while (to < size && rules_.grouped && text_[static_cast<std::size_t>(to)] == ',')
        ++to;
    return to < size && removeRange(caret_, to + 1);
}

void TextField::clear() {
    text_.clear();
    caret_ = anchor_ = 0;
}

void TextField::setText(std::string_view text) {
    text_ = rules_.grouped ? KeypadPage::regroupDigits(text) : std::string(text);
    caret_ = anchor_ = static_cast<int>(text_.size());
}

bool TextField::restore(std::string_view text) {
    const std::string plain = rules_.grouped ? KeypadPage::removeGrouping(text) : std::string(text);
    // Only the grouping is taken out first; any other character the field does not take refuses
    // the whole value, and store leaves the field as it was when it refuses.
    if (!std::ranges::all_of(plain, [this](char c) { return takes(c); })) return false;
    return store(plain, plain.size());
}

void TextField::select(int anchor, int caret) {
    const int size = static_cast<int>(text_.size());
    anchor_ = std::clamp(anchor, 0, size);
    caret_ = std::clamp(caret, 0, size);
}

bool TextField::edited(std::string_view text, int caret) {
    std::string kept;
    std::size_t before = 0;
    // A negative caret counts as the start.
    const auto caretAt = static_cast<std::size_t>(std::max(caret, 0));
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!takes(text[i])) continue;
        kept += text[i];
        // Only kept characters left of the caret count, so dropped characters do not move it.
        if (i < caretAt) ++before;
    }
    // Pasted text too long for a plain field is cut, as a field with a length limit does.
    if (!rules_.grouped && kept.size() > rules_.maxLength) kept.resize(rules_.maxLength);
    const std::string old = text_;
    // Text that regroups to what was already there gives false, though its caret has still been
    // placed.
    return store(kept, before) && text_ != old;
}

}  // namespace numiko
