// Base of every page shown in a keypad-with-tabs screen.
//
// The container's keypad knows nothing about a page's fields: it forwards each key through
// these four operations to whichever page is selected. A page that has something to tell the
// user (a missing input, a refused value) leaves a message that the view shows in a box.
#pragma once

#include <string>
#include <string_view>

namespace numiko {

class KeypadPage {
  public:
    virtual ~KeypadPage() = default;

    virtual void InsertKeyText(std::string_view text) = 0;  // "0", "00", "1" .. "9", "."
    virtual void DeleteLastChar() = 0;                      // the "<-" key
    virtual void ClearField() = 0;                          // the "C" key
    virtual void Calculate() = 0;                           // the "=" key

    // The message the view should show once; empty when there is none.
    std::string takeMessage();

    // The page's answer as plain digits (no grouping), for Ctrl+C without a selection; empty
    // before there is one.
    virtual std::string lastResult() const { return {}; }

    // Money fields: "1,234.5" -> "1234.5".
    static std::string removeGrouping(std::string_view text);
    // Money fields: "1234567.891" -> "1,234,567.891". Only digits before the first "." are
    // grouped; a sign or other leading character never gets a "," after it.
    static std::string regroupDigits(std::string_view text);

  protected:
    void showMessage(std::string_view text) { message_ = text; }

  private:
    std::string message_;
};

}  // namespace numiko
