// The Korean texts of the error table, kept together.
#include <array>
#include <string_view>

#include "interpreter/interpreter_exception.h"

namespace numiko {

// Looks up the text for an error code by using the code directly as its position in the table
// below.
std::string_view errorMessage(int code) {
    // The entry at position n is the text for code n, so a new code's text must be placed at its
    // code's position, and the size must change with it.
    static constexpr std::array<std::string_view, 22> kMessages = {
        "에러 없음",
        "배열의 첨자가 잘못 되었습니다.",
        "함수 선언이 잘못 되었습니다.",
        "글로벌 변수 선언이 잘못 되었습니다.",
        "대입 할 수 없는 데이터 형을 대입했습니다.",
        "문법이 틀렸습니다.",
        "괄호 '(' 가 없습니다.",
        "괄호 ')' 가 없습니다.",
        "콤마 ',' 가 없습니다.",
        "세미콜론 ';' 이 없습니다.",
        "블럭기호 '{' 가 없습니다.",
        "배열 대입이 잘못 되었습니다.",
        "선언되지 않은 변수 입니다.",
        "지역 변수 선언이 잘못 되었습니다.",
        "호출한 함수를 찾을 수 없습니다.",
        "함수의 전달인자가 잘못 되었습니다.",
        "파일이 존재 하지 않습니다.",
        "메모리가 부족합니다.",
        "배열의 시작 기호 '[' 가 없습니다.",
        "배열의 종료 기호 ']' 가 없습니다.",
        "0으로 나눌 수 없습니다.",
        "실행이 중지되었습니다.",
    };
    // A code outside 0..21, such as -1 or 22, returns an empty view.
    if (code < 0 || code >= static_cast<int>(kMessages.size())) return {};
    return kMessages[static_cast<std::size_t>(code)];
}

}  // namespace numiko
