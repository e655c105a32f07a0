/*
 * Fills and reads the per-position token records of one program text. reset sizes the records and
 * writes the store's address and the text's address into two header slots ahead of position zero.
 * Those slots let a Token that holds only a record pointer and a start find its store. keepEnd and
 * keepText hold ends and texts that do not fit in a record, and ownText and longEnd read them
 * back.
 */
#include "interpreter/token.h"

#include <algorithm>

namespace numiko {

std::optional<ValueType> declaredType(Keyword k) {
    switch (k) {
        case Keyword::Void:
            return ValueType::Void;
        case Keyword::Int:
            return ValueType::Int;
        case Keyword::Char:
            return ValueType::Char;
        case Keyword::String:
            return ValueType::String;
        case Keyword::Float:
            return ValueType::Float;
        case Keyword::Double:
            return ValueType::Double;
        case Keyword::Bigint:
            return ValueType::BigInt;
        default:
            return std::nullopt;
    }
}

void TokenStore::reset(std::string_view source) {
    source_ = source;
    positions_ = source.size() + 1;
    // Every record starts unread; the two extra ones come first, so records() points just past
    // them.
    records_.assign(kHeader + positions_, TokenInfo{});
    const void* header[kHeader] = {this, source.data()};
    std::memcpy(records_.data(), header, sizeof header);
    longEnds_.clear();
    keptTexts_.clear();
    textBlocks_.clear();
    blockUsed_ = blockSize_ = blockBytes_ = 0;
}

void TokenStore::release() {
    source_ = {};
    positions_ = 0;
    // Swapping with empty containers frees their capacity, which clear would keep.
    std::vector<TokenInfo>().swap(records_);
    std::unordered_map<std::uint32_t, std::uint32_t>().swap(longEnds_);
    std::vector<const char*>().swap(keptTexts_);
    std::vector<std::unique_ptr<char[]>>().swap(textBlocks_);
    blockUsed_ = blockSize_ = blockBytes_ = 0;
}

std::size_t TokenStore::longEnd(std::size_t start) const {
    // map::at throws std::out_of_range when no end was kept for this start.
    return longEnds_.at(static_cast<std::uint32_t>(start));
}

void TokenStore::keepEnd(std::size_t start, std::size_t end) {
    longEnds_[static_cast<std::uint32_t>(start)] = static_cast<std::uint32_t>(end);
}

std::uint32_t TokenStore::keepText(std::string_view text) {
    constexpr std::size_t kBlock = 4096;
    std::size_t need = text.size() + 1;  // with a NUL after it
    // Texts are packed into 4096-byte blocks. A text that does not fit starts a new block of at
    // least its own size, and the rest of the old block stays unused. Blocks never move, so the
    // kept pointers stay valid.
    if (textBlocks_.empty() || blockUsed_ + need > blockSize_) {
        blockSize_ = std::max(kBlock, need);
        textBlocks_.push_back(std::make_unique<char[]>(blockSize_));
        blockBytes_ += blockSize_;
        blockUsed_ = 0;
    }
    char* at = textBlocks_.back().get() + blockUsed_;
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\0';
    blockUsed_ += need;
    keptTexts_.push_back(at);
    // The index is what a Kept record stores in aux for ownText to look up.
    return static_cast<std::uint32_t>(keptTexts_.size() - 1);
}

std::string_view TokenStore::ownText(const TokenInfo& record, std::size_t start,
                                     std::size_t end) const {
    std::string_view token = source_.substr(start, end - start);
    // For example the member token .length yields length under AfterFirst, and 0x1F yields 1F
    // under AfterPrefix.
    switch (static_cast<TextForm>(record.code & kTextFormMask)) {
        case TextForm::Source:
            return token;
        case TextForm::AfterFirst:
            return token.substr(1);
        case TextForm::InsideQuotes:
            return token.substr(1, token.size() - 2);
        case TextForm::AfterPrefix:
            return token.substr(2);
        case TextForm::Kept:
            return keptTexts_[record.aux];
    }
    return token;
}

std::size_t TokenStore::bytes() const {
    // A hash node holds its key and value and two pointers (the next node and the hash).
    constexpr std::size_t kNodeOverhead = 2 * sizeof(void*);
    std::size_t kept = keptTexts_.capacity() * sizeof(const char*) +
                       textBlocks_.capacity() * sizeof(void*) + blockBytes_;
    // Counts capacities rather than sizes, and counts buckets only once the map holds an entry, so
    // the figure estimates memory held rather than memory used.
    return records_.capacity() * sizeof(TokenInfo) + kept +
           (longEnds_.empty() ? 0 : longEnds_.bucket_count() * sizeof(void*)) +
           longEnds_.size() * (kNodeOverhead + 2 * sizeof(std::uint32_t));
}

std::string_view Token::ownText() const {
    return TokenStore::of(info_, start_).ownText(*info_, start_, end());
}

bool Token::isLiteral() const {
    TokenKind k = kind();
    return k == TokenKind::IntegerLiteral || k == TokenKind::DecimalLiteral ||
           k == TokenKind::StringLiteral || k == TokenKind::CharLiteral;
}

}  // namespace numiko
