/*
 * Keeps the pages in order with their titles and the index of the shown one, -1 when there are
 * none. Every lookup goes through pageAt, so an index out of range selects or removes nothing and
 * gives a null page or an empty title.
 */
#include "shell/tab_control.h"

#include <utility>

namespace numiko {

int CESUTabCtrlEx::addPage(std::unique_ptr<KeypadPage> page, std::string title) {
    pages_.push_back({std::move(page), std::move(title)});
    // The first page added becomes the shown one; later pages leave the choice as it is.
    if (current_ < 0) current_ = 0;
    return pageCount() - 1;
}

void CESUTabCtrlEx::removePage(int index) {
    if (pageAt(index) == nullptr) return;
    pages_.erase(pages_.begin() + index);
    // Keep showing the same page if it is still there, otherwise its neighbour.
    if (index < current_ || current_ >= pageCount()) --current_;
    if (current_ < 0 && pageCount() > 0) current_ = 0;
}

void CESUTabCtrlEx::removeAllPages() {
    pages_.clear();
    current_ = -1;
}

KeypadPage* CESUTabCtrlEx::pageAt(int index) const {
    if (index < 0 || index >= pageCount()) return nullptr;
    return pages_[static_cast<std::size_t>(index)].page.get();
}

const std::string& CESUTabCtrlEx::titleAt(int index) const {
    // A static empty string, so the returned reference stays valid after the call.
    static const std::string none;
    if (pageAt(index) == nullptr) return none;
    return pages_[static_cast<std::size_t>(index)].title;
}

void CESUTabCtrlEx::selectPage(int index) {
    if (pageAt(index) != nullptr) current_ = index;
}

}  // namespace numiko
