/*
 * Splits the bar-separated pairs, keeps only the names, joins them with ";;" and widens "*.*" to
 * "*".
 */
#include "shell/file_filter.h"

#include <vector>

namespace numiko {

namespace {

// "a|b||" gives "a", "b", "". A lone trailing bar gives no part, because the loop stops once the
// text is empty.
std::vector<std::string_view> splitAtBars(std::string_view text) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t bar = text.find('|');
        parts.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos) break;
        text.remove_prefix(bar + 1);
    }
    return parts;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string fileDialogFilter(std::string_view pairs) {
    const std::vector<std::string_view> parts = splitAtBars(pairs);
    std::string filter;
    // Names sit at the even places; an empty name is the end of the list.
    for (std::size_t i = 0; i < parts.size() && !parts[i].empty(); i += 2) {
        if (!filter.empty()) filter += ";;";
        filter += parts[i];
    }
    replaceAll(filter, "*.*", "*");
    return filter;
}

}  // namespace numiko
