// The how-to screen: a list of topics and the help text of the chosen one.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace numiko {

// What a topic explains: each screen opens the how-to screen at its own subject.
enum class HowToSubject { Scientific, Financial, Conversion, Equation, Programming, Settings };

struct HowToTopic {
    HowToSubject subject;
    std::string_view title;  // the list entry
    // Lines separated by "\n"; "{settings}" and "{data}" stand for the settings files' paths.
    std::string_view text;
};

// Where the settings files are on this machine, for the topic that tells it.
struct SettingsPlaces {
    std::string preferences;
    std::string data;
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
    void setSettingsPlaces(SettingsPlaces places) { places_ = std::move(places); }
    // The topic's text, with the settings files' paths in it.
    std::string text() const;

  private:
    int selected_ = 0;
    SettingsPlaces places_;
};

}  // namespace numiko
