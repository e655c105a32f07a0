// The help texts, one per topic, in the order of the topic list.
#include "shell/how_to_topics.h"

#include <array>

namespace numiko {

namespace {

// Each text starts with its title line and an empty line, then one line per fact. This one
// explains the scientific screen's precision, radix, boxes and digit setting, then each key with
// its operand pattern.
constexpr std::string_view kScientific =
    "공학용 계산기\n"
    "\n"
    "소수점 아래 250자리, 전체 512자리까지 계산합니다.\n"
    "진법: 10진수, 2진수, 8진수, 16진수 중에서 선택합니다.\n"
    "R 상자: 삼각함수 키가 각도 대신 라디안을 사용합니다.\n"
    "A 상자: 0.99999...와 같은 결과를 1로 보여 줍니다.\n"
    "자릿수: 처음에는 15이며, -1(모두 표시) 또는 소수점 아래 250자리까지의 수를 "
    "입력합니다.\n"
    "이웃한 두 피연산자 사이에는 곱셈이 자동으로 들어갑니다. 예: 2pi = 2 x pi\n"
    "\n"
    "M+: 결과를 메모리에 저장\n"
    "M-: 마지막으로 저장한 메모리를 지움\n"
    "MC: 메모리를 모두 지움\n"
    "PB: 이전 수식을 다시 불러옴\n"
    "Shift: 키의 두 번째 기능을 사용\n"
    "<-: 커서 앞의 한 글자를 지움\n"
    "OFF: 계산기를 닫음\n"
    "Sin: Sin[각도식] 사인값 계산\n"
    "Cos: Cos[각도식] 코사인값 계산\n"
    "Tan: Tan[각도식] 탄젠트값 계산\n"
    "asin: asin[수식] 아크사인값 계산\n"
    "acos: acos[수식] 아크코사인값 계산\n"
    "atan: atan[수식] 아크탄젠트값 계산\n"
    "sinh: sinh[수식] 쌍곡선 사인값 계산\n"
    "cosh: cosh[수식] 쌍곡선 코사인값 계산\n"
    "tanh: tanh[수식] 쌍곡선 탄젠트값 계산\n"
    "Xⁿ: [밑]Xⁿ[지수] 거듭제곱 계산\n"
    "X³: [수식]X³ 세제곱 계산\n"
    "X²: [수식]X² 제곱 계산\n"
    "1/X: [수식]1/X 역수 계산\n"
    "√: √[수식] 제곱근 계산\n"
    "Log: Log[수식] 상용로그 계산\n"
    "Ln: Ln[수식] 자연로그 계산\n"
    "Lbn: [밑]Lbn[수식] 임의의 밑을 가진 로그 계산\n"
    "eⁿ: eⁿ[수식] e의 거듭제곱 계산\n"
    "n!: [정수]n! 계승 계산\n"
    "nCr: [n]nCr[r] 조합의 수 계산\n"
    "nPr: [n]nPr[r] 순열의 수 계산\n"
    "10ⁿ: 10ⁿ[수식] 10의 거듭제곱 계산\n"
    "pi: 원주율 3.14159...\n"
    "e: 자연로그의 밑 2.71828...\n"
    "And: [정수]And[정수] 비트 논리곱\n"
    "Or: [정수]Or[정수] 비트 논리합\n"
    "Lsft: [정수]Lsft[자릿수] 비트를 왼쪽으로 이동\n"
    "Rsft: [정수]Rsft[자릿수] 비트를 오른쪽으로 이동\n"
    "Not: Not[정수] 비트 반전\n"
    "Mod: [정수]Mod[정수] 나머지 계산\n"
    "%: [수식]% 백분율 계산\n"
    "ppm: [수식]ppm 백만분율 계산\n"
    "C: 수식을 모두 지움\n"
    "Data: 현재 결과를 통계 자료에 추가\n"
    "S.p: 통계 자료의 모표준편차\n"
    "S.d: 통계 자료의 표본표준편차\n"
    "Avg: 통계 자료의 평균\n"
    "Sum: 통계 자료의 합계\n"
    "D.V: 통계 자료의 분산\n"
    "Load: 파일에서 통계 자료를 불러옴\n";

// Covers the deposit and saving calculations, where "=" fills the one item chosen to be found, and
// the valuation tab.
constexpr std::string_view kFinancial =
    "재무용 계산기\n"
    "\n"
    "예치식: 목돈을 한 번에 맡길 때의 기간, 예치금, 만기시 금액 중 하나를 구합니다.\n"
    "적립식: 매달 적립할 때의 기간, 적립금, 만기시 금액 중 하나를 구합니다.\n"
    "구할 항목을 선택하고 나머지 값을 입력한 뒤 \"=\"을 누르면 비어 있는 기간, "
    "예치금(적립금) 또는 만기시 금액이 채워집니다.\n"
    "이자 계산 방식: 단리, 월복리, 3개월복리, 6개월복리, 연복리 중에서 선택합니다. "
    "이자에 세금을 적용할 수도 있습니다.\n"
    "기간을 구할 때에는 계산에 시간이 조금 걸릴 수 있습니다.\n"
    "가치평가: 현재가치와 미래가치, 정기 지급액을 이자율과 기간으로 서로 환산합니다.\n";

// Covers the unit kinds and how currency prices entered in won give the rate used.
constexpr std::string_view kConversion =
    "단위변환 계산기\n"
    "\n"
    "길이, 무게, 부피, 넓이, 밀도, 힘, 압력, 속도, 각속도, 일/에너지/열량, 일률, 체적유량의 "
    "단위를 서로 변환합니다.\n"
    "종류와 단위를 고르고 값을 입력한 뒤 \"=\"을 누르면 다른 단위의 값이 표시됩니다. "
    "단위를 바꾸면 바로 다시 변환합니다.\n"
    "환율: 내장된 환율은 2008년 7월 무렵의 기준 환율입니다. 각 통화 1단위의 가격을 원으로 "
    "입력하면 두 가격의 비율이 적용 환율이 되고, \"=\"을 누르면 그 환율로 계산합니다.\n";

// Covers equations up to the third degree and their real and imaginary roots.
constexpr std::string_view kEquation =
    "방정식풀이\n"
    "\n"
    "1차, 2차, 3차 방정식까지 풀 수 있습니다.\n"
    "각 차수의 계수를 입력한 뒤 \"=\"을 누르면 실근과 허근이 표시됩니다.\n";

// Covers the built-in C-like interpreter that every calculator evaluates with.
constexpr std::string_view kProgramming =
    "프로그래밍\n"
    "\n"
    "모든 계산기는 내장된 C 언어 형식의 인터프리터로 계산합니다.\n"
    "프로그램은 C 언어와 거의 같은 방법으로 작성합니다. main 함수부터 실행되며 printf, "
    "scanf 등으로 입출력을 할 수 있습니다.\n"
    "행렬 계산은 프로그래밍의 행렬 함수로 할 수 있습니다.\n";

// HowToScreen indexes this array by position, so the order is the list's order. There is no
// Settings entry. None of these texts contains "{settings}" or "{data}", so text() leaves them
// unchanged.
constexpr auto kTopics = std::to_array<HowToTopic>({
    {HowToSubject::Scientific, "공학용 계산기", kScientific},
    {HowToSubject::Financial, "재무용 계산기", kFinancial},
    {HowToSubject::Conversion, "단위변환 계산기", kConversion},
    {HowToSubject::Equation, "방정식 풀기", kEquation},
    {HowToSubject::Programming, "프로그래밍", kProgramming},
});

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const HowToTopic> howToTopics() {
    return kTopics;
}

}  // namespace numiko
