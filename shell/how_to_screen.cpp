#include "shell/how_to_topics.h"

namespace numiko {

void HowToScreen::selectTopic(int index) {
    if (index >= 0 && index < static_cast<int>(howToTopics().size())) selected_ = index;
}

}  // namespace numiko
