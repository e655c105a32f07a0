#include "shell/how_to_topics.h"

#include <algorithm>

namespace numiko {

HowToScreen::HowToScreen(HowToSubject subject) {
    const auto topics = howToTopics();
    const auto found = std::ranges::find(topics, subject, &HowToTopic::subject);
    if (found != topics.end()) selected_ = static_cast<int>(found - topics.begin());
}

void HowToScreen::selectTopic(int index) {
    if (index >= 0 && index < static_cast<int>(howToTopics().size())) selected_ = index;
}

}  // namespace numiko
