// TolvVideo exports the inline members and the virtual tables of the core's types, so that an
// application can bind to them. A compiler emits such a member only where it is used and not
// inlined: this file uses each one, and is compiled without optimisation.

#include <Tolvaneer/ChunkData.h>
#include <Tolvaneer/GenApi/Lock.h>
#include <Tolvaneer/GenApi/Vectors.h>
#include <Tolvaneer/GenICam/StringVector.h>
#include <Tolvaneer/GenICam/Version.h>
#include <Tolvaneer/Image.h>
#include <Tolvaneer/ImagePtr.h>
#include <Tolvaneer/LoggerWrapper.h>

namespace Tolvaneer {
namespace {

// Even without optimisation a trivial assignment is expanded in place; only its address needs a
// function.
template <class T, class Source>
void UseAssignment()
{
    [[maybe_unused]] T& (T::*volatile assignment)(Source) = &T::operator=;
}

template <class... Types>
void UseCopyAssignment()
{
    (UseAssignment<Types, const Types&>(), ...);
}

template <class... Types>
void UseCopyAndMoveAssignment()
{
    UseCopyAssignment<Types...>();
    (UseAssignment<Types, Types&&>(), ...);
}

// Each copy uses its class's destructor and virtual table, and those of its base.
template <class... Types>
void UseCopyConstructor(const Types&... objects)
{
    (static_cast<void>(Types(objects)), ...);
}

// The interfaces' default constructors are protected.
template <class Interface>
struct Derived : Interface {
    [[gnu::used]] Derived() : Interface() {}
};
template struct Derived<IImage>;

[[gnu::used]] void UseEveryMember(const Image& image, const ImagePtr& handle,
                                  const LoggerWrapper& logger)
{
    using GenApi::node_vector;
    using GenApi::value_vector;
    using GenICam::gcstring_vector;

    const GenApi::CLockEx lock;
    UseCopyConstructor(image, handle, logger, Derived<IChunkData>());
    UseCopyAssignment<IImage, Image, IChunkData, ChunkData, LoggerWrapper>();
    UseCopyAndMoveAssignment<GenICam::Version_t>();
    UseCopyAndMoveAssignment<gcstring_vector::iterator, gcstring_vector::const_iterator>();
    UseCopyAndMoveAssignment<node_vector::iterator, node_vector::const_iterator>();
    UseCopyAndMoveAssignment<value_vector::iterator, value_vector::const_iterator>();
}

}  // namespace
}  // namespace Tolvaneer
