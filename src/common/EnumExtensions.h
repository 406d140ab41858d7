/// The names and values of enumerations that have a BOOST_DESCRIBE_ENUM description.
#pragma once

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace vantrel {
namespace Utils {

/// By rising value.
template <class T>
std::vector<T> GetEnumValuesList() {
    std::vector<T> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto enumerator) { values.push_back(enumerator.value); });
    std::ranges::sort(values);
    return values;
}

}  // namespace Utils

namespace Extensions {

/// The enumerator of that name or that decimal number; for any other text, the zero value.
template <class T>
T ToEnum(std::string_view text) {
    using Number = std::underlying_type_t<T>;
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isNumber = error == std::errc() && end == text.data() + text.size();

    T found{};
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
        if (isNumber ? number == static_cast<Number>(enumerator.value) : text == enumerator.name)
            found = enumerator.value;
    });
    return found;
}

}  // namespace Extensions
}  // namespace vantrel
