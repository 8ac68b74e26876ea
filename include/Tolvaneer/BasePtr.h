#pragma once

#include <Tolvaneer/Export.h>

#include <memory>

namespace Tolvaneer {

/// A shared handle to an object that is held as `B` and used as `T`. Copies share the object,
/// which lives while any of them holds it; different copies may be used on different threads.
/// The core library holds the members, for the object types that it offers.
template <class T, class B = T>
class TOLVCORE_API BasePtr {
public:
    BasePtr() noexcept;
    explicit BasePtr(std::shared_ptr<B> held) noexcept;
    BasePtr(const BasePtr& other) noexcept;
    BasePtr& operator=(const BasePtr& other) noexcept;
    virtual ~BasePtr();

    /// Throws `Exception` when the handle holds nothing.
    T* operator->() const;
    bool IsValid() const noexcept;

    /// Handles are equal when they hold the same object, or both nothing.
    bool operator==(const BasePtr& other) const noexcept;
    bool operator!=(const BasePtr& other) const noexcept;

private:
    std::shared_ptr<B> object;
};

}  // namespace Tolvaneer
