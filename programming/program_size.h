// How large a program the editor takes. An edit control lays a whole line out again on every
// key, and colours and lays out a whole file when it opens, so a program is held to sizes at
// which both stay quick: 2,000,000 characters in all and 10,000 on one line. Files, pastes,
// drops, typed keys and the keypad's texts are all held to the same sizes, so whatever the
// editor saves it opens again.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numiko {

inline constexpr std::size_t kMaxProgramCharacters = 2'000'000;
inline constexpr std::size_t kMaxLineCharacters = 10'000;

struct ProgramFit {
    enum class Verdict { Fits, TooLarge, LineTooLong };
    Verdict verdict = Verdict::Fits;
    std::size_t line = 0;  // LineTooLong in a whole text: the first such line, 1-based

    bool fits() const { return verdict == Verdict::Fits; }
};

// A file of more bytes cannot hold a program the editor takes, whatever its encoding (a
// character takes at most four bytes): it is refused without being read.
inline constexpr std::size_t kMaxProgramFileBytes = 4 * kMaxProgramCharacters;

// A whole program (UTF-8, line breaks "\n" or CR LF, each counted as one character).
ProgramFit programFit(std::string_view utf8);

// An edit in the control: `removed` characters of a text of `total` replaced by `inserted`
// (UTF-16, lines broken by "\n" or U+2029), where the line the edit starts in keeps `before`
// characters ahead of it and the line it ends in keeps `after` characters behind it.
ProgramFit editFit(std::size_t total, std::size_t removed, std::size_t before, std::size_t after,
                   std::u16string_view inserted);

// What the editor tells the user when an edit does not fit.
std::string editRefusal(const ProgramFit& fit);

}  // namespace numiko
