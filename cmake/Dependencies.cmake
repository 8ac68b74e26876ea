if(POLICY CMP0167)
    cmake_policy(SET CMP0167 NEW)  # Boost's own package file, in place of CMake's FindBoost.
endif()
find_package(Boost 1.74 REQUIRED COMPONENTS locale)
find_package(JPEG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavformat>=59 libavcodec libswscale libavutil)
