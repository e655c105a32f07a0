// Coordinates of the calculator display.
//
// The display breaks the expression into lines of 23 characters and ends every full line with
// CR LF, so a display position counts two extra characters per full line before it.
#pragma once

namespace numiko {

inline constexpr int kDisplayLineLength = 23;
inline constexpr int kDisplayLineStride = kDisplayLineLength + 2;  // with CR LF

constexpr int displayPositionOf(int expressionIndex) {
    return expressionIndex + 2 * (expressionIndex / kDisplayLineLength);
}

// Not limited to the expression: callers decide what an index past its end means.
constexpr int expressionIndexOf(int displayPosition) {
    return displayPosition - 2 * (displayPosition / kDisplayLineStride);
}

struct DisplayPoint {
    int line = 0;
    int column = 0;
};

constexpr int displayPositionAt(DisplayPoint point) {
    return point.line * kDisplayLineStride + point.column;
}

constexpr DisplayPoint displayPointOf(int displayPosition) {
    return {displayPosition / kDisplayLineStride, displayPosition % kDisplayLineStride};
}

}  // namespace numiko
