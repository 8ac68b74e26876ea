/*
 * Builds vector iterators from a bare element address and anchors a lock's destructor. The
 * iterators own nothing, so they are usable only while that element's storage stays in place.
 */
#include <Tolvaneer/GenApi/Lock.h>
#include <Tolvaneer/GenApi/Vectors.h>
#include <Tolvaneer/GenICam/StringVector.h>

namespace Tolvaneer::GenICam {

gcstring_vector::iterator::iterator(gcstring* position) : element(position) {}
gcstring_vector::const_iterator::const_iterator(const gcstring* position) : element(position) {}

}  // namespace Tolvaneer::GenICam

namespace Tolvaneer::GenApi {

// The elements are themselves pointers, hence the second level.
node_vector::iterator::iterator(INode** position) : element(position) {}
// Const covers the slot only; the node stays modifiable.
node_vector::const_iterator::const_iterator(INode* const* position) : element(position) {}

value_vector::iterator::iterator(IValue** position) : element(position) {}
value_vector::const_iterator::const_iterator(IValue* const* position) : element(position) {}

CLock::~CLock() {}  // NOLINT(modernize-use-equals-default): applications bind to it.

}  // namespace Tolvaneer::GenApi
