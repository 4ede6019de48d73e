#pragma once

// Writing and ordering helpers shared by the answer models' sources.

#include "zentrel_network/wire/json.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::models {

namespace model_io {

template <class T> zentrel_network::wire::Json writeObject(const std::optional<T>& value) {
    return zentrel_network::wire::writeOptObject(value, [](const T& record) { return record.toMap(); });
}

template <class T> zentrel_network::wire::Json writeList(const std::vector<T>& values) {
    return zentrel_network::wire::writeList(values, [](const T& record) { return record.toMap(); });
}

inline zentrel_network::wire::Json writeAnyList(const std::vector<zentrel_network::wire::Json>& values) {
    zentrel_network::wire::Json out = zentrel_network::wire::Json::array();
    for (const zentrel_network::wire::Json& value : values) {
        out.push_back(value);
    }
    return out;
}

// Sorts records by their integer "order", keeping the answer's order among equal ones. Every element of a
// list of two or more needs an order; a single element is taken as it is.
template <class T> void sortByOrder(std::vector<T>& records, std::string_view what) {
    if (records.size() < 2) {
        return;
    }
    for (const T& record : records) {
        if (!record.order) {
            throw zentrel_network::wire::DecodeError("an element of \"" + std::string(what) +
                                                     "\" has no \"order\"");
        }
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const T& left, const T& right) { return *left.order < *right.order; });
}

} // namespace model_io

} // namespace orvanta::models
