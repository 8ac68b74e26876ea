/*
 * Compresses rows of three-sample pixels into a JPEG with libjpeg, using one codec core again for
 * image after image. Init creates the core, and Compress lends it the caller's output, then sets
 * parameters, writes the comment marker and feeds the rows, all inside the guard that turns a
 * libjpeg error into false. LargestOutput needs no core and applies the same size limits as
 * Compress.
 */
#include "jpeg/JPEGCompressor.h"

#include <algorithm>

namespace Tolvaneer::Video {
namespace {

constexpr int kComponents = 3;

// Part of the file format, with its terminator: every stored frame carries this text.
constexpr JOCTET kComment[] = "Intel(R) IPP JPEG encoder [7.0.1058] - Nov 25 2011";

bool IsEncodableSize(std::uint64_t width, std::uint64_t height)
{
    return width >= 1 && width <= JPEG_MAX_DIMENSION && height >= 1 && height <= JPEG_MAX_DIMENSION;
}

void SetParameters(jpeg_compress_struct& info, const SourceImage& image, std::uint32_t quality)
{
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = kComponents;
    info.in_color_space = ToColorSpace(image.color);
    // The defaults depend on in_color_space, so that must be set before this call, and the
    // overrides below must follow it.
    jpeg_set_defaults(&info);

    // Quality 0 asks for the tables unscaled, which is what 50 gives; libjpeg would read it as 1.
    const std::uint32_t scale = quality == 0 ? 50 : std::min(quality, 100U);
    jpeg_set_quality(&info, static_cast<int>(scale), TRUE);
    info.JFIF_minor_version = 2;
    // For YCbCr the defaults number the components from 1 and halve the chroma both ways; this
    // numbers them from 0 and keeps chroma at full size.
    for (int i = 0; i < kComponents; ++i) {
        info.comp_info[i].component_id = i;
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
}

void WriteRows(jpeg_compress_struct& info, const SourceImage& image)
{
    while (info.next_scanline < info.image_height) {
        // next_scanline is advanced by jpeg_write_scanlines itself, which is what ends the loop.
        JSAMPROW row = image.data + info.next_scanline * image.stride;
        jpeg_write_scanlines(&info, &row, 1);
    }
}

}  // namespace

void JPEGCompressor::Init()
{
    if (core)
        return;
    core = std::make_unique<LibjpegCore<jpeg_compress_struct>>();
    // The guard lives inside the core, so the core must exist before the codec is created.
    // Dropping it on failure lets a later Init try again.
    if (!core->guard.Run([&] { jpeg_create_compress(&core->info); }))
        core.reset();
}

bool JPEGCompressor::Compress(const SourceImage& image, std::uint32_t quality, MemoryOutput& output)
{
    if (!core || !IsEncodableSize(image.width, image.height))
        return false;

    jpeg_compress_struct& info = core->info;
    info.dest = &output;
    const bool isWritten = core->guard.Run([&] {
        SetParameters(info, image, quality);
        jpeg_start_compress(&info, TRUE);
        // libjpeg accepts extra markers only between the start of compression and the first row.
        jpeg_write_marker(&info, JPEG_COM, kComment, sizeof kComment);
        WriteRows(info, image);
        jpeg_finish_compress(&info);
    });
    // A jump out of the step leaves the codec midway; aborting makes it idle again, ready for the
    // next image.
    if (!isWritten)
        jpeg_abort_compress(&info);
    // The output belongs to the caller and may be gone before the next call.
    info.dest = nullptr;
    return isWritten;
}

std::uint64_t JPEGCompressor::LargestOutput(std::uint64_t width, std::uint64_t height)
{
    if (!IsEncodableSize(width, height))
        return 0;
    constexpr std::uint64_t kMarkerBytes = 680;
    // A coefficient takes at most 26 bits of code and value, and stuffing at most doubles them.
    constexpr std::uint64_t kBlockBytes = 2 * DCTSIZE2 * 26 / 8;
    const auto blocks = [](std::uint64_t pixels) { return (pixels + DCTSIZE - 1) / DCTSIZE; };
    // Partial blocks count as whole ones. A 17 x 8 image has 3 x 1 blocks in each of 3 components,
    // and at 416 bytes a block that gives 680 + 3744 = 4424.
    return kMarkerBytes + blocks(width) * blocks(height) * kComponents * kBlockBytes;
}

}  // namespace Tolvaneer::Video
