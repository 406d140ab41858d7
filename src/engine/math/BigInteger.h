/// Signed integers of any size. A heavy header: keep it out of widely included ones.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace vantrel {

/// Without expression templates, so that `auto` never holds a reference to a temporary.
using BigInteger =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

}  // namespace vantrel
