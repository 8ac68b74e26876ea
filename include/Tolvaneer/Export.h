#pragma once

#if defined(_WIN32)
#define TOLVANEER_EXPORT __declspec(dllexport)
// Nothing but functions is imported, and those link without a mark. Left unmarked, a class may
// have its inline members and its virtual table in any module, as it may on other platforms.
#define TOLVANEER_IMPORT
#else
#define TOLVANEER_EXPORT __attribute__((visibility("default")))
#define TOLVANEER_IMPORT TOLVANEER_EXPORT
#endif

#if defined(TOLVCORE_EXPORTS)
#define TOLVCORE_API TOLVANEER_EXPORT
#else
#define TOLVCORE_API TOLVANEER_IMPORT
#endif

#if defined(TOLVVIDEO_EXPORTS)
#define TOLVVIDEO_API TOLVANEER_EXPORT
#else
#define TOLVVIDEO_API TOLVANEER_IMPORT
#endif
