#pragma once

#include <Tolvaneer/ImagePtr.h>
#include <Tolvaneer/Video/VideoOptions.h>

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AVIWriter/AVIFormat.h"
#include "AVIWriter/ByteOrder.h"
#include "AVIWriter/FileStream.h"
#include "FFMPEGVideoEncoder/FFMPEGVideoEncoder.h"
#include "diagnostics/Fail.h"

namespace Tolvaneer::Video {

class VNXH264EncoderWriter;
class VNXJPEGEncoder;

// A frame in the index of a Motion-JPEG file.
struct JPEGImgInfo {
    std::uint32_t offset;  // Of its chunk, from the "movi" list type.
    std::uint32_t size;    // The JPEG and its filler.
};

// The engine behind the recorder, whose header states the contracts. It writes uncompressed and
// Motion-JPEG files itself and hands H.264 frames to the encoder module.
//
// In its own files, frameCount and bytesWritten say where the last whole frame ends, and advance
// only once a frame has been written. Every chunk is written from there, so nothing that a failure
// left behind can end up between frames.
class AVIWriter {
public:
    // What becomes of a file that cannot be finished. At a split it stays open, so that the
    // recording can go on once there is room.
    enum class OnFailure { ReleaseFile, KeepFileOpen };

    // Lifecycle.cpp
    AVIWriter();
    AVIWriter(const AVIWriter&) = delete;
    AVIWriter& operator=(const AVIWriter&) = delete;
    ~AVIWriter();
    void AVIOpen(const char* name, AVIOption* option);
    void AVIOpen(const char* name, MJPGOption* option);
    void AVIOpenSplit();
    void AVIClose(OnFailure onFailure = OnFailure::ReleaseFile);
    void SetMaximumFileSize(unsigned int megabytes);

    // Append.cpp
    void AVIAppend(ImagePtr image);

    // H264HandOff.cpp
    void AVIOpen(const char* name, H264Option* option);
    void AVIOpenSplit_H264();

protected:
    enum class Codec : std::uint32_t { Uncompressed = 0, MotionJPEG = 1, H264 = 2 };
    using PayloadWriter = std::function<bool(std::FILE*)>;  // Returns whether it wrote all.

    struct JPEGBuffer {
        boost::shared_ptr<std::uint8_t> bytes;
        std::uint32_t capacity = 0;
    };

    // Lifecycle.cpp
    void StartRecording(const char* name, Codec kind, double rate);

    // FileNames.cpp
    void SetBaseFileName(const char* name);
    void TakeNextFileName(const Operation& operation, const char* extension);

    // Append.cpp
    bool WouldPassMaximum(const ImagePtr& image) const;
    static void RequireSize(const ImagePtr& image, std::uint32_t recordingWidth,
                            std::uint32_t recordingHeight);

    // Chunks.cpp: what uncompressed and Motion-JPEG files share.
    const FileLayout& Layout() const;
    std::uint32_t FrameMicroseconds() const;
    std::uint64_t PayloadSize() const;
    std::uint64_t FramesEnd() const;
    std::uint64_t FinishedLength() const;
    // Starts the next file first when the format leaves the current one no room for the frame.
    void WriteFrameChunk(const Operation& operation, std::uint32_t size,
                         const PayloadWriter& writePayload);
    bool WriteChunk(const char* code, std::uint32_t size, const PayloadWriter& writePayload);
    bool WriteIndexEntries(std::FILE* file) const;
    void FinishFile(const Operation& operation, OnFailure onFailure);

    // UncompressedFile.cpp. A header writer returns 0, or -1 when the header is not in the file.
    int WriteAVIHeader();
    void WriteMainHeader(std::FILE* file) const;
    void WriteStreamHeader(std::FILE* file) const;
    void WriteBitmapInfo(std::FILE* file);
    std::uint32_t CalcFrameSize() const;
    void TakeFrameFormat(const ImagePtr& image);
    void AppendUncompressed(const ImagePtr& image);

    // MotionJPEGFile.cpp
    int WriteAVIHeader_MJPEG();
    void WriteHeaderList_MJPEG(std::uint32_t declaredFrames, std::FILE* file) const;
    JPEGBuffer BufferFor(const ImagePtr& image);
    void AVIAppend_MJPEG(ImagePtr image);
    void AVIClose_MJPEG(OnFailure onFailure);

    // H264HandOff.cpp
    static int WriteAVIHeader_H264();
    void AVIAppend_H264(ImagePtr image);
    void AVIClose_H264();
    void CloseMP4Writer(const Operation& operation);

    // FieldWriters.cpp. A size that is returned counts the bytes written.
    static std::size_t WriteFourCC(const char* code, std::FILE* file);
    static std::size_t WriteString(const char* text, std::FILE* file);
    static std::size_t WriteData(const void* data, std::int32_t count, std::FILE* file);
    static std::size_t WriteRawDWORD(std::uint32_t value, std::FILE* file);
    void WriteDWORD(std::uint32_t value, std::FILE* file) const;
    void WriteWORD(std::uint16_t value, std::FILE* file) const;
    std::uint32_t FixEndianDWORD(std::uint32_t value) const;
    static bool ReverseBytes(std::uint8_t* bytes, std::int32_t count);

    void* encoderHandle = nullptr;  // Set exactly while an H.264 recording is open.
    VideoEncoderConfig encoderConfig{};
    double frameRate = -1.0;
    Codec codec = Codec::Uncompressed;
    std::unique_ptr<VNXJPEGEncoder> jpegEncoder;  // One for each Motion-JPEG file.
    std::unique_ptr<VNXH264EncoderWriter> h264Writer;
    H264Option h264Option;
    MJPGOption mjpgOption;
    std::unique_ptr<std::vector<JPEGImgInfo>> jpegIndex;  // One for each Motion-JPEG file.
    double bytesWritten = 0.0;                            // Frame payload of the current file.
    std::int32_t fileNumber = 0;                          // Of the next file.
    std::uint32_t frameCount = 0;                         // Of the current file.
    std::uint32_t bitsPerPixel = 0;
    std::string baseFileName;
    std::string fileName;
    bool avihExtraFlag = false;
    bool bigEndianHost = IsBigEndian();
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t frameMultiplier = 1;
    std::uint32_t maxFileSizeMB = 0;  // 0 for no limit.
    std::uint32_t rowSize = 0;
    std::uint32_t frameSize = 0;
    FilePtr AVIFilePointer;  // Set exactly while an uncompressed or Motion-JPEG file is open.
    bool hasIndex = true;    // What the next header says; false when the index found no room.
    JPEGBuffer jpegBuffer;   // One for each Motion-JPEG file.
};

}  // namespace Tolvaneer::Video
