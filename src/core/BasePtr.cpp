/*
 * Implements a handle that shares one object among its copies, compares by object identity and
 * throws when an empty handle is dereferenced. The bodies are here and not in the header, so other
 * translation units can link only against the instantiation at the end.
 */
#include <Tolvaneer/BasePtr.h>
#include <Tolvaneer/IImage.h>

#include <utility>

#include "core/CoreFailure.h"

namespace Tolvaneer {

template <class T, class B>
BasePtr<T, B>::BasePtr() noexcept = default;

template <class T, class B>
BasePtr<T, B>::BasePtr(std::shared_ptr<B> held) noexcept : object(std::move(held))
{
}

template <class T, class B>
BasePtr<T, B>::BasePtr(const BasePtr& other) noexcept = default;

template <class T, class B>
BasePtr<T, B>& BasePtr<T, B>::operator=(const BasePtr& other) noexcept = default;

template <class T, class B>
BasePtr<T, B>::~BasePtr() = default;

template <class T, class B>
T* BasePtr<T, B>::operator->() const
{
    if (!object)
        ThrowCoreFailure(Error::InvalidHandle, "The handle is empty.");
    // The cast is unchecked: whoever fills the handle must store a T.
    return static_cast<T*>(object.get());
}

template <class T, class B>
bool BasePtr<T, B>::IsValid() const noexcept
{
    return object != nullptr;
}

template <class T, class B>
bool BasePtr<T, B>::operator==(const BasePtr& other) const noexcept
{
    return object == other.object;
}

template <class T, class B>
bool BasePtr<T, B>::operator!=(const BasePtr& other) const noexcept
{
    return object != other.object;
}

// Each further pair of types needs its own line here.
template class BasePtr<IImage, IImage>;

}  // namespace Tolvaneer
