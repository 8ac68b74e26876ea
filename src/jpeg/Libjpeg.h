#pragma once

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t.

#include <jpeglib.h>

#include "jpeg/JPEGTypes.h"

namespace Tolvaneer::Video {

// Left to itself libjpeg prints its warnings, carries on with made-up data, and exits the process
// on an error. Under this guard either ends the step that is running, silently.
class LibjpegGuard : jpeg_error_mgr {
public:
    LibjpegGuard();

    jpeg_error_mgr* Manager() { return this; }

    // Whether the step ran to its end. A failure jumps out of it, so it must hold nothing that has
    // a destructor.
    template <class Step>
    [[nodiscard]] bool Run(Step step)
    {
        if (setjmp(resume) != 0)
            return false;
        step();
        return true;
    }

    // Fails the running step from one of libjpeg's callbacks.
    [[noreturn]] static void Abort(j_common_ptr codec);

private:
    std::jmp_buf resume{};
};

// Owns a compressor or a decompressor, which the user creates in `info` under the guard.
template <class Info>
struct LibjpegCore {
    LibjpegCore() { info.err = guard.Manager(); }
    LibjpegCore(const LibjpegCore&) = delete;
    LibjpegCore& operator=(const LibjpegCore&) = delete;
    ~LibjpegCore() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&info)); }

    LibjpegGuard guard;
    Info info{};
};

J_COLOR_SPACE ToColorSpace(JPEGColor color);

}  // namespace Tolvaneer::Video
