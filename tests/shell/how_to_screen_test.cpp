#include "shell/how_to_topics.h"

#include <gtest/gtest.h>

namespace numiko {
namespace {

// Takes the text up to the first newline, or all of it when there is none, since npos as a length
// takes the rest.
std::string_view firstLine(std::string_view text) {
    return text.substr(0, text.find('\n'));
}

// Checks HowToScreen, which shows one entry of howToTopics() at a time. It opens at topic 0 or at
// a topic of a given subject, ignores indexes outside the list, and writes the settings file paths
// it is given into the settings topic.
TEST(HowToScreen, OpensOnTheScientificCalculator) {
    HowToScreen screen;
    EXPECT_EQ(screen.selectedTopic(), 0);
    EXPECT_EQ(howToTopics()[0].title, "공학용 계산기");
    EXPECT_EQ(firstLine(screen.text()), "공학용 계산기");
}

TEST(HowToScreen, ChoosingATopicShowsItsWholeText) {
    HowToScreen screen;
    screen.selectTopic(3);
    EXPECT_EQ(screen.text(), howToTopics()[3].text);
    EXPECT_EQ(firstLine(screen.text()), "방정식풀이");
}

// Each screen opens the how-to screen at its subject: the text must be that subject's.
TEST(HowToScreen, OpensAtTheTopicOfASubject) {
    // Each subject's topic is recognised by its title line, and the index the screen reports must
    // point back to an entry of that subject.
    const struct {
        HowToSubject subject;
        std::string_view firstLine;
    } cases[] = {
        {HowToSubject::Scientific, "공학용 계산기"},   {HowToSubject::Financial, "재무용 계산기"},
        {HowToSubject::Conversion, "단위변환 계산기"}, {HowToSubject::Equation, "방정식풀이"},
        {HowToSubject::Programming, "프로그래밍"},     {HowToSubject::Settings, "저장되는 설정"},
    };
    for (const auto& c : cases) {
        const HowToScreen screen(c.subject);
        EXPECT_EQ(firstLine(screen.text()), c.firstLine);
        EXPECT_EQ(howToTopics()[static_cast<std::size_t>(screen.selectedTopic())].subject,
                  c.subject);
    }
}

// count - 1 is the last valid index; count and -1 fall outside, so the last topic must stay
// selected.
TEST(HowToScreen, IndexOutsideTheListIsIgnored) {
    const int count = static_cast<int>(howToTopics().size());
    HowToScreen screen;
    screen.selectTopic(count - 1);
    screen.selectTopic(count);
    screen.selectTopic(-1);
    EXPECT_EQ(screen.selectedTopic(), count - 1);
}

// The topic on settings names the files where they are on this machine, each time it names
// them.
TEST(HowToScreen, TheSettingsTopicNamesTheFilesGiven) {
    HowToScreen screen(HowToSubject::Settings);
    // The settings file path comes first and the data file path second. Each is expected after its
    // own label, and the text must keep no '{'.
    screen.setSettingsPlaces({"/home/u/.config/settings.conf", "/home/u/.local/data.conf"});
    const std::string text = screen.text();
    EXPECT_NE(text.find("설정 파일: /home/u/.config/settings.conf\n"), std::string::npos);
    EXPECT_NE(text.find("데이터 파일: /home/u/.local/data.conf\n"), std::string::npos);
    EXPECT_NE(text.find("numiko --reset-settings"), std::string::npos);
    EXPECT_EQ(text.find('{'), std::string::npos);
}

}  // namespace
}  // namespace numiko
