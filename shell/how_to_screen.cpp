/*
 * Keeps the index of the chosen topic and fills the settings paths into its text when asked.
 */
#include "shell/how_to_topics.h"

#include <algorithm>

namespace numiko {

HowToScreen::HowToScreen(HowToSubject subject) {
    const auto topics = howToTopics();
    // A subject with no topic in the list, such as Settings, leaves the screen on the first topic.
    const auto found = std::ranges::find(topics, subject, &HowToTopic::subject);
    if (found != topics.end()) selected_ = static_cast<int>(found - topics.begin());
}

void HowToScreen::selectTopic(int index) {
    if (index >= 0 && index < static_cast<int>(howToTopics().size())) selected_ = index;
}

std::string HowToScreen::text() const {
    std::string text(howToTopics()[static_cast<std::size_t>(selected_)].text);
    // Each marker is bound by reference to its path in places_.
    for (const auto& [marker, path] :
         {std::pair<std::string_view, const std::string&>{"{settings}", places_.preferences},
          {"{data}", places_.data}}) {
        // The search resumes past the inserted path, so a path that contains a marker is not
        // expanded again.
        for (std::size_t at = text.find(marker); at != std::string::npos;
             at = text.find(marker, at + path.size()))
            text.replace(at, marker.size(), path);
    }
    return text;
}

}  // namespace numiko
