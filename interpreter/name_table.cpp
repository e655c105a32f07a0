/*
 * Gives plain names ids 1, 2, ... in order of first sight, keeping each text in names_ and as a
 * key of ids_. Element names are split into a base and subscripts and numbered one subscript at a
 * time through elements_. Their text is rebuilt from elementParts_ only when name() asks for it.
 */
#include "interpreter/name_table.h"

#include <charconv>

namespace numiko {
namespace {

// A hash node (link, cached hash, the key and its id), its bucket and the list's copy.
constexpr std::size_t kBytesPerName = 3 * sizeof(std::string) + 4 * sizeof(void*);

}  // namespace

// Only the text the interpreter itself writes for an element counts as one: a plain name,
// then "[n]" for each subscript with n in its shortest decimal form. Anything else ("a[01]",
// "a[1].length") is a plain name.
bool NameTable::splitElement(std::string_view name, std::string_view& base,
                             std::vector<int>& indices) {
    if (name.empty() || name.back() != ']') return false;
    std::size_t open = name.find('[');
    if (open == 0 || open == std::string_view::npos) return false;
    base = name.substr(0, open);
    indices.clear();
    std::size_t at = open;
    while (at < name.size()) {
        if (name[at] != '[') return false;
        std::size_t close = name.find(']', at);
        if (close == std::string_view::npos) return false;
        std::string_view digits = name.substr(at + 1, close - at - 1);
        int value = 0;
        // "a[01]" parses but does not round-trip, so it stays a plain name; "a[-1]" round-trips
        // and gives subscript -1.
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size()) return false;
        if (std::to_string(value) != digits) return false;
        indices.push_back(value);
        at = close + 1;
    }
    return true;
}

std::uint32_t NameTable::intern(std::string_view name) {
    std::string_view base;
    std::vector<int> indices;
    if (splitElement(name, base, indices)) {
        // "m[1][2]" interns "m" as a plain name and then takes element(element(m, 1), 2), so it
        // gets the same id as the element made at run time.
        std::uint32_t id = intern(base);
        for (int index : indices)
            id = element(id, index);
        return id;
    }
    if (auto it = ids_.find(name); it != ids_.end()) return it->second;
    names_.emplace_back(name);
    // Names over 15 bytes are counted with two more copies of their size, one for the list and one
    // for the map key.
    bytes_ += kBytesPerName + (name.size() > 15 ? 2 * name.size() : 0);
    // The id is the list size after the push, so ids start at 1 and names_[id - 1] holds the text.
    auto id = static_cast<std::uint32_t>(names_.size());
    ids_.emplace(names_.back(), id);
    return id;
}

std::optional<std::uint32_t> NameTable::find(std::string_view name) const {
    std::string_view base;
    std::vector<int> indices;
    if (splitElement(name, base, indices)) {
        std::optional<std::uint32_t> id = find(base);
        for (std::size_t k = 0; id && k < indices.size(); ++k)
            id = findElement(*id, indices[k]);
        return id;
    }
    if (auto it = ids_.find(name); it != ids_.end()) return it->second;
    return std::nullopt;
}

std::uint32_t NameTable::element(std::uint32_t parent, int index) {
    auto next = kElementBit | static_cast<std::uint32_t>(elementParts_.size());
    // insert keeps an existing value, so getting next back means the key was new: the first
    // element ever gets 0x80000000 and part 0.
    std::uint32_t id = elements_.insert(elementKey(parent, index), next);
    if (id == next) elementParts_.push_back({parent, index});
    return id;
}

const std::string& NameTable::name(std::uint32_t id) const {
    if ((id & kElementBit) == 0) return names_[id - 1];
    auto it = elementTexts_.find(id);
    // The text is built once by recursion through the parents ("m[1]", then "[2]") and cached.
    // Neither deque push_back nor unordered_map insertion moves elements, so returned references
    // outlive later additions.
    if (it == elementTexts_.end()) {
        const ElementPart& part = elementParts_[id & ~kElementBit];
        std::string text = name(part.parent);
        text += '[';
        text += std::to_string(part.index);
        text += ']';
        it = elementTexts_.emplace(id, std::move(text)).first;
    }
    return it->second;
}

void NameTable::clear() {
    ids_.clear();
    names_.clear();
    bytes_ = 0;
    elements_.clear();
    // Swapped with an empty vector to release the capacity that bytes() counts.
    std::vector<ElementPart>().swap(elementParts_);
    elementTexts_.clear();
}

}  // namespace numiko
