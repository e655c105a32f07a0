// A page that records what the keypad asked of it.
#pragma once

#include <string>

#include "shell/keypad_page.h"

namespace numiko {

// A KeypadPage that records each keypad action as one marker appended to log: typed text as it is,
// "<" for a delete, "C" for clear and "=" for calculate. A test can then compare the whole run of
// actions as a single string.
class RecordingPage : public KeypadPage {
  public:
    // When a counter is given, each destruction adds one to it, so a test can see whether and how
    // often the page was destroyed.
    explicit RecordingPage(int* destroyed = nullptr) : destroyed_(destroyed) {}
    ~RecordingPage() override {
        if (destroyed_ != nullptr) ++*destroyed_;
    }

    void InsertKeyText(std::string_view text) override { log += text; }
    void DeleteLastChar() override { log += "<"; }
    void ClearField() override { log += "C"; }
    void Calculate() override {
        log += "=";
        // An empty messageOnCalculate shows nothing; a set one is passed to showMessage on each
        // Calculate, after the "=" is logged.
        if (!messageOnCalculate.empty()) showMessage(messageOnCalculate);
    }

    std::string lastResult() const override { return result; }

    std::string log;
    std::string messageOnCalculate;
    std::string result;  // what Ctrl+C copies

  private:
    int* destroyed_;
};

}  // namespace numiko
