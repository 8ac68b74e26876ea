#include <Tolvaneer/ChunkData.h>
#include <Tolvaneer/GenApi/Lock.h>
#include <Tolvaneer/GenApi/Vectors.h>
#include <Tolvaneer/GenICam/StringVector.h>
#include <Tolvaneer/GenICam/Version.h>
#include <Tolvaneer/LoggerWrapper.h>

#include <cstring>
#include <numeric>
#include <optional>

#include "support/Pictures.h"

namespace Tolvaneer::Tests {
namespace {

static_assert(sizeof(IImage) == sizeof(void*) && sizeof(IChunkData) == sizeof(void*) &&
              sizeof(LoggerWrapper) == sizeof(void*));
static_assert(sizeof(Image) == sizeof(IImage) + sizeof(void*));
static_assert(sizeof(ChunkData) == sizeof(IChunkData) + 34 * sizeof(double));
static_assert(sizeof(GenICam::Version_t) == 6);

TEST(SdkTypes, AnImageLivesWhileAHandleOrACopyHoldsIt)
{
    ImagePtr first = ToImage(Noise(2, 2));
    const void* pixels = first->GetData();
    std::optional<ImagePtr> second = first;
    EXPECT_EQ(first, *second);
    first = Image::Create();
    EXPECT_FALSE(first.IsValid());
    EXPECT_NE(first, *second);

    std::optional<Image> copy = dynamic_cast<Image&>(*second->operator->());
    Image assigned =
        dynamic_cast<Image&>(*Image::Create(9, 9, PixelFormatEnums::Grey8).operator->());
    second.reset();
    assigned = *copy;
    copy.reset();
    const Image& same = assigned;
    assigned = same;

    EXPECT_EQ(assigned.GetWidth(), 2U);
    EXPECT_EQ(assigned.GetData(), pixels);
    EXPECT_EQ(std::memcmp(pixels, Noise(2, 2).bgr.data(), 12), 0);
}

TEST(SdkTypes, ChunkDataAssignsItsFieldsAndKeepsItsType)
{
    struct Derived : ChunkData {
    } target;
    ChunkData source;
    source.field1 = 1.5;
    std::iota(std::begin(source.fields28To34), std::end(source.fields28To34), 28.0);

    ChunkData& assigned = static_cast<ChunkData&>(target) = source;
    EXPECT_EQ(dynamic_cast<Derived*>(&assigned), &target);
    EXPECT_EQ(target.field1, 1.5);
    EXPECT_EQ(target.fields28To34[6], 34.0);
}

template <class Iterator, class Element>
void ExpectToCarry(Element* element)
{
    Iterator iterator;
    EXPECT_EQ(iterator.element, nullptr);
    iterator = Iterator(element);
    EXPECT_EQ(iterator.element, element);
}

TEST(SdkTypes, IteratorsCarryTheirElement)
{
    const GenApi::CLockEx lock;
    GenApi::INode* node = nullptr;
    GenApi::IValue* value = nullptr;
    auto* text = reinterpret_cast<GenICam::gcstring*>(&node);
    ExpectToCarry<GenICam::gcstring_vector::iterator>(text);
    ExpectToCarry<GenICam::gcstring_vector::const_iterator>(text);
    ExpectToCarry<GenApi::node_vector::iterator>(&node);
    ExpectToCarry<GenApi::node_vector::const_iterator>(&node);
    ExpectToCarry<GenApi::value_vector::iterator>(&value);
    ExpectToCarry<GenApi::value_vector::const_iterator>(&value);
}

}  // namespace
}  // namespace Tolvaneer::Tests
