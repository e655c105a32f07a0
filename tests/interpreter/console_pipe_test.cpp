// The console pipe and a run's console channel on their own: order and completeness of both
// directions, UTF-8 assembled into whole characters, whole lines, and the ends of input.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "interpreter/console_channel.h"
#include "interpreter/console_pipe.h"
#include "interpreter/interpreter_exception.h"

namespace numiko {
namespace {

TEST(ConsolePipeTest, InputComesOutInOrderAndNothingIsDropped) {
    ConsolePipe pipe;
    EXPECT_EQ(pipe.popInput(), -1);
    std::string typed(1000, 'a');
    typed += "\xea\xb0\x80";
    pipe.pushInput(typed);
    std::string read;
    for (int c = pipe.popInput(); c != -1; c = pipe.popInput())
        read += static_cast<char>(c);
    EXPECT_EQ(read, typed);
}

// A typist of an endless stream waits for the script to read what it typed before typing on.
TEST(ConsolePipeTest, TypistWaitsUntilTheInputIsRead) {
    ConsolePipe pipe;
    pipe.waitUntilInputRead();  // nothing typed: no wait
    pipe.pushInput("ab");
    auto typist = std::async(std::launch::async, [&pipe] { pipe.waitUntilInputRead(); });
    EXPECT_EQ(typist.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_EQ(pipe.popInput(), 'a');
    EXPECT_EQ(typist.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_EQ(pipe.waitInput(std::chrono::milliseconds(10)), 'b');
    EXPECT_EQ(typist.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

// A reader of a stream waits until the script looks for input and finds none: typed input
// the script has not read yet keeps it waiting, as does a script that reads nothing.
TEST(ConsolePipeTest, ReaderWaitsUntilTheScriptWantsInput) {
    ConsolePipe pipe;
    pipe.pushInput("a");
    auto reader = std::async(std::launch::async, [&pipe] { pipe.waitUntilInputWanted(); });
    EXPECT_EQ(reader.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_EQ(pipe.waitInput(std::chrono::milliseconds(10)), 'a');  // found waiting
    EXPECT_EQ(reader.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_EQ(pipe.waitInput(std::chrono::milliseconds(10)), -1);  // none: wanted
    EXPECT_EQ(reader.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST(ConsolePipeTest, OutputWaitsUntilTakenInPieces) {
    ConsolePipe pipe;
    std::u32string taken;
    EXPECT_FALSE(pipe.hasOutput());
    EXPECT_EQ(pipe.takeOutput(taken, 10), -1);
    std::u32string text(300, U'x');
    EXPECT_EQ(pipe.appendOutputText(text), 300);
    EXPECT_EQ(pipe.appendOutputChar(U'가'), 0);
    EXPECT_EQ(pipe.takeOutput(taken, 200), 200);
    EXPECT_TRUE(pipe.hasOutput());
    EXPECT_EQ(pipe.takeOutput(taken, 2048), 101);
    EXPECT_FALSE(pipe.hasOutput());
    EXPECT_EQ(taken, text + U"가");
}

// Text written before the callback was set reaches it first; a removed callback hears
// nothing more and output waits in the buffer again.
TEST(ConsolePipeTest, CallbackReceivesOutputInOrder) {
    ConsolePipe pipe;
    std::u32string heard;
    pipe.appendOutputText(U"ab");
    pipe.setOutputCallback([&](std::u32string_view t) { heard += t; });
    pipe.appendOutputChar(U'c');
    pipe.appendOutputText(U"de");
    EXPECT_EQ(heard, U"abcde");
    EXPECT_FALSE(pipe.hasOutput());
    pipe.setOutputCallback(nullptr);
    pipe.appendOutputChar(U'f');
    EXPECT_EQ(heard, U"abcde");
    EXPECT_TRUE(pipe.hasOutput());
}

// The interface thread types while the worker reads: every byte arrives, in order.
TEST(ConsolePipeTest, ReaderOnAnotherThreadGetsEveryByte) {
    ConsolePipe pipe;
    std::string read;
    std::thread reader([&] {
        for (;;) {
            int c = pipe.waitInput(std::chrono::milliseconds(100));
            if (c == -1 && pipe.inputExhausted()) return;
            if (c != -1) read += static_cast<char>(c);
        }
    });
    std::string typed;
    for (int i = 0; i < 5000; ++i) {
        char c = static_cast<char>('a' + i % 26);
        typed += c;
        pipe.pushInput(c);
    }
    pipe.endInput();
    reader.join();
    EXPECT_EQ(read, typed);
}

class ConsoleChannelTest : public ::testing::Test {
  protected:
    std::atomic<bool> stop_{false};
    ConsoleChannel channel_{stop_};
};

TEST_F(ConsoleChannelTest, WithoutPipeOutputIsLostAndReadsEndAtOnce) {
    EXPECT_EQ(channel_.writeChar('a'), -1);
    EXPECT_EQ(channel_.readChar(), -1);
    EXPECT_EQ(channel_.readInputLine(), "");
    EXPECT_EQ(channel_.readCharFromAnyInput(), -1);
}

// getchar reads the pipe while one is attached and the creator's input otherwise; scanf's
// lines come from a pipe only.
TEST(ConsoleChannelInputTest, GetcharFallsBackToTheCreatorsInput) {
    std::atomic<bool> stop{false};
    std::string given = "ab";
    std::size_t taken = 0;
    ConsoleChannel channel(stop, [&] {
        return taken < given.size() ? static_cast<unsigned char>(given[taken++]) : -1;
    });
    EXPECT_EQ(channel.readCharFromAnyInput(), 'a');
    EXPECT_EQ(channel.readInputLine(), "");
    auto pipe = channel.createPipe();
    pipe->pushInput("z");
    pipe->endInput();
    EXPECT_EQ(channel.readCharFromAnyInput(), 'z');
    EXPECT_EQ(channel.readCharFromAnyInput(), -1);
    channel.attachPipe(nullptr);
    EXPECT_EQ(channel.readCharFromAnyInput(), 'b');
    EXPECT_EQ(channel.readCharFromAnyInput(), -1);
}

// Bytes of one character are held until it is complete; broken ones show as U+FFFD.
TEST_F(ConsoleChannelTest, WritesUtf8AsWholeCharacters) {
    struct Case {
        std::string bytes;
        std::u32string shown;
    };
    for (const Case& c : {
             Case{"a\xea\xb0\x80z", U"a가z"}, Case{"\xf0\x9f\x98\x80", U"\U0001F600"},
             Case{"\xea\xb0"
                  "a",
                  U"\uFFFDa"},
             Case{"\x80\xff", U"\uFFFD\uFFFD"},
             Case{"\xc0\xaf", U"\uFFFD\uFFFD"},            // an overlong "/"
             Case{"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
         }) {
        auto pipe = channel_.createPipe();
        std::u32string shown;
        pipe->setOutputCallback([&](std::u32string_view t) { shown += t; });
        for (char b : c.bytes)
            EXPECT_EQ(channel_.writeChar(b), 1);
        EXPECT_EQ(shown, c.shown);
        shown.clear();
        EXPECT_EQ(channel_.writeText(c.bytes), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(ConsoleChannelTest, WriteFormattedHasNoLengthLimit) {
    auto pipe = channel_.createPipe();
    std::string word(500, 'k');
    channel_.writeFormatted("%s|%d|%x|%c", word.c_str(), -12, 255u, 'z');
    std::u32string shown;
    pipe->takeOutput(shown, 10000);
    EXPECT_EQ(shown, std::u32string(500, U'k') + U"|-12|ff|z");
}

// Lines end at a line feed, carriage returns are dropped, a line of any length comes whole,
// and the input's end ends the last line.
TEST_F(ConsoleChannelTest, ReadsWholeLines) {
    auto pipe = channel_.createPipe();
    std::string longLine(5000, 'q');
    pipe->pushInput("12 34\r\n" + longLine + "\n\nlast");
    pipe->endInput();
    EXPECT_EQ(channel_.readInputLine(), "12 34");
    EXPECT_EQ(channel_.readInputLine(), longLine);
    EXPECT_EQ(channel_.readInputLine(), "");
    EXPECT_EQ(channel_.readInputLine(), "last");
    EXPECT_EQ(channel_.readChar(), -1);
}

TEST_F(ConsoleChannelTest, StopRequestEndsTheWait) {
    channel_.createPipe();
    std::thread stopper([&] { stop_ = true; });
    try {
        channel_.readChar();
        ADD_FAILURE() << "the read did not stop";
    } catch (const CInterpreterException& e) {
        EXPECT_EQ(e.code(), static_cast<int>(ErrorCode::Stopped));
    }
    stopper.join();
}

TEST_F(ConsoleChannelTest, AttachedPipeIsShared) {
    auto pipe = std::make_shared<ConsolePipe>();
    channel_.attachPipe(pipe);
    channel_.writeText("hi");
    std::u32string shown;
    EXPECT_EQ(pipe->takeOutput(shown, 10), 2);
    EXPECT_EQ(shown, U"hi");
    channel_.attachPipe(nullptr);
    EXPECT_EQ(channel_.writeChar('x'), -1);
    EXPECT_FALSE(pipe->hasOutput());
}

}  // namespace
}  // namespace numiko
