#pragma once

#include <Tolvaneer/ElementIterators.h>
#include <Tolvaneer/Export.h>

namespace Tolvaneer::GenICam {

class gcstring;

/// A list of strings, of which this library offers the iterators only.
class TOLVCORE_API gcstring_vector {
public:
    using element_type = gcstring;
    TOLVANEER_ELEMENT_ITERATORS;
};

}  // namespace Tolvaneer::GenICam
