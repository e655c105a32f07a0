// Coordinates of a calculator display.
//
// A display breaks its text into lines of a fixed number of characters (23 on the general
// calculator, 28 on the scientific one) and ends every full line with CR LF, so a display
// position counts two extra characters per full line before it.
#pragma once

namespace numiko {

struct DisplayPoint {
    int line = 0;
    int column = 0;
};

class DisplayLayout {
  public:
    explicit constexpr DisplayLayout(int lineLength) : lineLength_(lineLength) {}

    constexpr int lineLength() const { return lineLength_; }
    constexpr int lineStride() const { return lineLength_ + 2; }  // with CR LF

    // The display position after `characters` characters of text.
    constexpr int positionOf(int characters) const {
        return characters + 2 * (characters / lineLength_);
    }
    // The characters of text before a display position. Not limited to the text: callers
    // decide what a count past its end means.
    constexpr int charactersBefore(int position) const {
        return position - 2 * (position / lineStride());
    }

    constexpr int positionAt(DisplayPoint point) const {
        return point.line * lineStride() + point.column;
    }
    constexpr DisplayPoint pointOf(int position) const {
        return {position / lineStride(), position % lineStride()};
    }

  private:
    int lineLength_;
};

}  // namespace numiko
