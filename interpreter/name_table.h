// Interned names: every word the lexer meets and every variable name built at run time gets
// a small number once, so that variable and function look-ups hash integers, not texts.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace numiko {

class NameTable {
  public:
    // Id of a name, added on first sight. Ids start at 1.
    std::uint32_t intern(std::string_view name);
    std::optional<std::uint32_t> find(std::string_view name) const;
    const std::string& name(std::uint32_t id) const { return names_[id - 1]; }
    void clear();
    // About what the names take: each is kept twice, in a hash node and in the list.
    std::size_t bytes() const { return bytes_; }

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> ids_;
    std::deque<std::string> names_;
    std::size_t bytes_ = 0;
};

}  // namespace numiko
