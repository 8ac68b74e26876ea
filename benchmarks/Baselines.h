#pragma once

#include "Footage.h"

// The least that a program could do for the same result, without the library. Each takes BGR
// footage; those that write a file write kBaselineFile.

inline constexpr const char* kBaselineFile = "baseline.avi";

// Each frame in unbuffered writes of 1 MiB. Larger ones can be several times slower.
void WriteLargeBlocks(const Footage& footage);

// Into one buffer that is used again; nothing goes to the disk.
void CompressWithLibjpeg(const Footage& footage);

// At 4:4:4 on one thread, with its colour conversion; nothing goes to the disk.
void CompressWithFFmpegMjpeg(const Footage& footage);

// With the recorder's settings, one scaler for all frames, and no copy of the pixels.
void RecordWithFFmpegH264(const Footage& footage);
