#pragma once

#include <Tolvaneer/ElementIterators.h>
#include <Tolvaneer/Export.h>

namespace Tolvaneer::GenApi {

class INode;
class IValue;

/// A list of a camera's nodes, of which this library offers the iterators only.
class TOLVCORE_API node_vector {
public:
    using element_type = INode*;
    TOLVANEER_ELEMENT_ITERATORS;
};

/// A list of a camera's values, of which this library offers the iterators only.
class TOLVCORE_API value_vector {
public:
    using element_type = IValue*;
    TOLVANEER_ELEMENT_ITERATORS;
};

}  // namespace Tolvaneer::GenApi
