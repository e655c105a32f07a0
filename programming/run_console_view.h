// The console page's widgets: Run and Stop, and the console text, which shows what the
// program writes and takes typed keys as the program's input.
#pragma once

#include <cstdint>

#include "programming/run_console_page.h"
#include "views/keypad_container_dialog.h"

class QPlainTextEdit;
class QPushButton;

namespace numiko {

class RunConsoleView : public KeypadPageView {
  public:
    explicit RunConsoleView(RunConsolePage& page);

    // Takes what the run wrote, shows the page's state and any message it left.
    void refresh() override;
    void run();

    QPushButton* runButton() const { return run_; }
    QPushButton* stopButton() const { return stop_; }
    QPlainTextEdit* console() const { return console_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showConsoleText();

    RunConsolePage& page_;
    QPushButton* run_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPlainTextEdit* console_ = nullptr;
    std::uint64_t shownRevision_ = ~std::uint64_t{0};
    std::size_t shownBytes_ = 0;
    int shownColumn_ = 0;  // characters on the last shown line
};

}  // namespace numiko
