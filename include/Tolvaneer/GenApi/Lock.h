#pragma once

#include <Tolvaneer/Export.h>

namespace Tolvaneer::GenApi {

/// The camera interface's lock. Nothing in this library locks, so it has only its destructor.
class TOLVCORE_API CLock {
public:
    ~CLock();
};

class TOLVCORE_API CLockEx : public CLock {
public:
    ~CLockEx() = default;
};

}  // namespace Tolvaneer::GenApi
