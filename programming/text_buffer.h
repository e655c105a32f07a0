// An edit control held in memory: text, caret and selection in UTF-8 bytes, always on
// character boundaries. The editor page uses it until a window gives it a real control.
#pragma once

#include <cstddef>

#include "programming/edit_control.h"

namespace numiko {

class TextBuffer : public EditControl {
  public:
    std::string text() const override { return text_; }
    void setText(std::string_view text) override;
    void replaceSelection(std::string_view text) override;
    void deleteBackward() override;

    // Selects from anchor to caret (byte offsets, clamped to the text and moved back to the
    // start of the character they fall in).
    void select(std::size_t anchor, std::size_t caret);
    std::size_t caret() const { return caret_; }
    std::size_t anchor() const { return anchor_; }

  private:
    std::size_t characterStart(std::size_t offset) const;

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

}  // namespace numiko
