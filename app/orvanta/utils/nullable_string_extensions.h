#pragma once

#include <optional>

namespace orvanta::utils {

// True for a list without elements, and for an absent list.
template <class List> bool isNullOrEmpty(const List& list) {
    return list.empty();
}
template <class List> bool isNullOrEmpty(const std::optional<List>& list) {
    return !list || list->empty();
}

} // namespace orvanta::utils
