/*
 * Keeps the most recent expressions, newest first and at most kCapacity of them, and saves them to
 * and loads them from settings as UTF-8 text. Each entry holds the key codes and their display
 * text. Only the codes are stored, and restore rebuilds the display text with shownCodes.
 */
#include "calculators/scientific/expression_history.h"

#include <algorithm>
#include <utility>

#include "calculators/scientific/scientific_codes.h"
#include "shell/caret_editor.h"
#include "text/utf8_text.h"

namespace numiko {

void ExpressionHistory::add(HistoryEntry entry) {
    // When the history is full, the oldest entry at the back is dropped before the new one goes in
    // front.
    if (entries_.size() >= kCapacity) entries_.pop_back();
    entries_.insert(entries_.begin(), std::move(entry));
}

void ExpressionHistory::restore(const SettingsStore& store, std::string_view key) {
    const auto kept = readList(store, key, kCapacity);
    if (!kept) return;
    std::vector<HistoryEntry> entries;
    for (const std::string& text : *kept) {
        // One invalid entry abandons the whole restore, so the current history stays as it was
        // rather than being replaced by part of the list.
        if (!isValidUtf8(text)) return;
        std::u32string codes = decodeUtf8(text);
        if (!isHistoryCodes(codes)) return;
        std::string shown = shownCodes(codes);
        entries.push_back({std::move(codes), std::move(shown)});
    }
    entries_ = std::move(entries);
}

void ExpressionHistory::keep(SettingsStore& store, std::string_view key) const {
    std::vector<std::string> texts;
    for (const HistoryEntry& entry : entries_)
        texts.push_back(encodeUtf8(entry.codes));
    writeList(store, key, texts);
}

bool isHistoryCodes(std::u32string_view codes) {
    // The digits as the keys insert them: hexadecimal ones in capitals.
    constexpr std::u32string_view kPlain = U"0123456789ABCDEF.+-*/()= ";
    // An empty expression, or one longer than the editor accepts, is rejected. So is any code that
    // is neither a scientific code nor in kPlain.
    return !codes.empty() && codes.size() <= CaretEditor::kMaxLength &&
           std::ranges::all_of(codes, [kPlain](char32_t c) {
               return findScientificCode(c) != nullptr ||
                      kPlain.find(c) != std::u32string_view::npos;
           });
}

std::string shownCodes(std::u32string_view codes) {
    std::u32string shown;
    for (char32_t c : codes) {
        const std::u32string_view label = scientificLabel(c);
        // A code without a label is shown as itself.
        if (label.empty()) {
            shown += c;
        } else {
            shown += label;
        }
    }
    return encodeUtf8(shown);
}

}  // namespace numiko
