// The tab control of the keypad-with-tabs screens: it owns its pages and knows which one is
// selected, so the keypad can forward each key to the page the user is looking at.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/keypad_page.h"

namespace numiko {

class CESUTabCtrlEx {
  public:
    // Appends a page with its tab title; the first page added is the one shown.
    int addPage(std::unique_ptr<KeypadPage> page, std::string title);
    void removePage(int index);
    void removeAllPages();

    int pageCount() const { return static_cast<int>(pages_.size()); }
    KeypadPage* pageAt(int index) const;  // nullptr outside 0 .. pageCount() - 1
    const std::string& titleAt(int index) const;

    // The user chose another tab: that page is shown, every other one hidden.
    void selectPage(int index);
    int currentIndex() const { return current_; }  // -1 without pages
    KeypadPage* currentPage() const { return pageAt(current_); }
    bool isPageVisible(int index) const { return index == current_ && pageAt(index) != nullptr; }

  private:
    struct Entry {
        std::unique_ptr<KeypadPage> page;
        std::string title;
    };
    std::vector<Entry> pages_;
    int current_ = -1;
};

}  // namespace numiko
