#pragma once

#include <Tolvaneer/BasePtr.h>
#include <Tolvaneer/Export.h>
#include <Tolvaneer/IImage.h>

namespace Tolvaneer {

extern template class BasePtr<IImage, IImage>;

/// A shared handle to an image. Copying it never copies pixels.
class TOLVCORE_API ImagePtr : public BasePtr<IImage, IImage> {
public:
    using BasePtr::BasePtr;

    ImagePtr() = default;
    ImagePtr(const ImagePtr&) = default;
    ImagePtr& operator=(const ImagePtr&) = default;
    ~ImagePtr() override = default;
};

}  // namespace Tolvaneer
