#include <tuple>
#include <utility>

#include "AVIWriter/AVIWriter.h"
#include "diagnostics/Messages.h"
#include "jpeg/VNXJPEGEncoder.h"

namespace Tolvaneer::Video {

const FileLayout& AVIWriter::Layout() const
{
    return codec == Codec::MotionJPEG ? kMotionJPEGLayout : kUncompressedLayout;
}

std::uint32_t AVIWriter::FrameMicroseconds() const
{
    return static_cast<std::uint32_t>(Layout().frameMicroseconds(frameRate));
}

std::uint64_t AVIWriter::PayloadSize() const
{
    return static_cast<std::uint64_t>(bytesWritten);
}

std::uint64_t AVIWriter::FramesEnd() const
{
    return Layout().FramesEnd(frameCount, PayloadSize());
}

std::uint64_t AVIWriter::FinishedLength() const
{
    const std::uint64_t index = kChunkHeaderSize + std::uint64_t{kIndexEntrySize} * frameCount;
    return FramesEnd() + (hasIndex ? index : 0);
}

void AVIWriter::WriteFrameChunk(const Operation& operation, std::uint32_t size,
                                const PayloadWriter& writePayload)
{
    if (!Layout().CanHold(frameCount + 1, PayloadSize() + size))
        AVIOpenSplit();
    if (!WriteChunk("00dc", size, writePayload))
        Fail(operation, WriteFailedMessage());

    if (codec == Codec::MotionJPEG) {
        const std::uint64_t offset = kFirstChunkOffset + FramesEnd() - Layout().FramesEnd(0, 0);
        jpegIndex->push_back({static_cast<std::uint32_t>(offset), size});
    }
    ++frameCount;
    bytesWritten += size;
}

bool AVIWriter::WriteChunk(const char* code, std::uint32_t size, const PayloadWriter& writePayload)
{
    std::FILE* const file = AVIFilePointer.get();
    if (!SeekTo(file, FramesEnd()))
        return false;
    WriteFourCC(code, file);
    WriteDWORD(size, file);
    const bool hasPayload = writePayload(file);
    if (Flush(file) && hasPayload)
        return true;

    // Gives the room back at once. Should that fail too, FinishFile cuts again, and reports it.
    std::ignore = CutTo(file, FramesEnd());
    return false;
}

bool AVIWriter::WriteIndexEntries(std::FILE* file) const
{
    for (std::uint32_t frame = 0; frame < frameCount; ++frame) {
        // Uncompressed frames all have one size, so no memory goes into their index.
        const JPEGImgInfo entry =
            codec == Codec::MotionJPEG
                ? (*jpegIndex)[frame]
                : JPEGImgInfo{kFirstChunkOffset + frame * (kChunkHeaderSize + frameSize),
                              frameSize};
        WriteFourCC("00dc", file);       // ckid
        WriteDWORD(kKeyFrame, file);     // dwFlags
        WriteDWORD(entry.offset, file);  // dwChunkOffset
        WriteDWORD(entry.size, file);    // dwChunkLength
    }
    return Flush(file);
}

void AVIWriter::FinishFile(const Operation& operation, OnFailure onFailure)
{
    // Either write can fail alone: the index needs room, and on a copy-on-write file system so does
    // the header. The frames play without both, so each step runs whatever became of the last.
    std::FILE* const file = AVIFilePointer.get();
    hasIndex = WriteChunk("idx1", kIndexEntrySize * frameCount,
                          [this](std::FILE* stream) { return WriteIndexEntries(stream); });
    const bool hasHeader = SeekTo(file, 0) && (codec == Codec::MotionJPEG ? WriteAVIHeader_MJPEG()
                                                                          : WriteAVIHeader()) == 0;
    bool isComplete = CutTo(file, FinishedLength()) && hasIndex && hasHeader;

    if (isComplete || onFailure == OnFailure::ReleaseFile) {
        isComplete = CloseFile(std::move(AVIFilePointer)) && isComplete;
        jpegBuffer = {};
        jpegIndex.reset();
        jpegEncoder.reset();
    }
    if (!hasHeader)
        Fail(operation, WriteFileFailedMessage("AVI file header."));
    if (!isComplete)
        Fail(operation, WriteFileFailedMessage(fileName));
}

}  // namespace Tolvaneer::Video
