// The how-to screen: a list of topics and the help text of the chosen one.
#pragma once

#include <span>
#include <string_view>

namespace numiko {

// What a topic explains: each screen opens the how-to screen at its own subject.
enum class HowToSubject { Scientific, Financial, Conversion, Equation, Programming };

struct HowToTopic {
    HowToSubject subject;
    std::string_view title;  // the list entry
    std::string_view text;   // lines separated by "\n"
};

std::span<const HowToTopic> howToTopics();

class HowToScreen {
  public:
    // Opens on the first topic.
    HowToScreen() = default;
    // Opens on the topic of the subject.
    explicit HowToScreen(HowToSubject subject);

    int selectedTopic() const { return selected_; }
    void selectTopic(int index);  // an index outside the list is ignored
    std::string_view text() const {
        return howToTopics()[static_cast<std::size_t>(selected_)].text;
    }

  private:
    int selected_ = 0;
};

}  // namespace numiko
