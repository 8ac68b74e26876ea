/*
 * Names the writer's operations for failure reports. Each constant joins the common source label
 * to the qualified name of one AVIWriter method, and the writer's code hands it to Fail or to
 * WriteFrameChunk, so that a report names the public operation, whichever helper found the
 * trouble.
 */
#pragma once

#include "diagnostics/Fail.h"

namespace Tolvaneer::Video {

// As inline variables these have one definition in the whole program, although several source
// files include them.
inline constexpr const char* kWriterSource = "AVIWriter";

inline constexpr Operation kAVIOpen{kWriterSource, "Tolvaneer::Video::AVIWriter::AVIOpen"};
inline constexpr Operation kAVIOpenSplit{kWriterSource,
                                         "Tolvaneer::Video::AVIWriter::AVIOpenSplit"};
inline constexpr Operation kAVIOpenSplitH264{kWriterSource,
                                             "Tolvaneer::Video::AVIWriter::AVIOpenSplit_H264"};
// TakeFrameFormat and AppendUncompressed report under this name too, not under their own.
inline constexpr Operation kAVIAppend{kWriterSource, "Tolvaneer::Video::AVIWriter::AVIAppend"};
inline constexpr Operation kAVIAppendMJPEG{kWriterSource,
                                           "Tolvaneer::Video::AVIWriter::AVIAppend_MJPEG"};
inline constexpr Operation kAVIAppendH264{kWriterSource,
                                          "Tolvaneer::Video::AVIWriter::AVIAppend_H264"};
inline constexpr Operation kAVIClose{kWriterSource, "Tolvaneer::Video::AVIWriter::AVIClose"};
inline constexpr Operation kAVICloseMJPEG{kWriterSource,
                                          "Tolvaneer::Video::AVIWriter::AVIClose_MJPEG"};
inline constexpr Operation kAVICloseH264{kWriterSource,
                                         "Tolvaneer::Video::AVIWriter::AVIClose_H264"};
inline constexpr Operation kAVIWriterDestructor{kWriterSource,
                                                "Tolvaneer::Video::AVIWriter::~AVIWriter"};

}  // namespace Tolvaneer::Video
