#!/usr/bin/env bash
# Cross-builds the dependencies for 64-bit Windows from Debian's source packages into
# build/windows-dependencies/prefix. One that is already there is built again only when its recipe
# below has changed.
source "$(dirname "$0")/common.sh"

install_packages g++-mingw-w64-x86-64-posix gcc libc6-dev make nasm cmake ninja-build pkgconf \
    dpkg-dev googletest

host=x86_64-w64-mingw32
toolchain=$PWD/cmake/mingw-w64.cmake
work=$PWD/build/windows-dependencies
prefix=$work/prefix
apt_options=(-qq -o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=$work/apt/sources.list.d" -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt/cache" -o "APT::Sandbox::User=$(id -un)")

# Gives apt a private copy of the machine's sources, turned from binary into source packages.
list_source_packages() {
    local file
    mkdir -p "$work"/apt/{sources.list.d,lists/partial,cache}
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [[ -f $file ]] || continue
        sed -E '/^\s*deb-src\s/d; s/^\s*deb\s/deb-src /; s/^Types:.*/Types: deb-src/' "$file" \
            >"$work/apt/${file#/etc/apt/}"
    done
    # A third-party repository may offer no sources; the download says what it lacks.
    apt-get "${apt_options[@]}" update || true
}

# enter_source PACKAGE: unpacks it into the current folder and moves into its tree.
enter_source() {
    apt-get "${apt_options[@]}" source "$1"
    cd "$1"-*/
}

# cmake_install SOURCE [OPTION...]
cmake_install() {
    cmake -S "$1" -B out -G Ninja --toolchain "$toolchain" --install-prefix "$prefix" \
        -DCMAKE_BUILD_TYPE=Release "${@:2}"
    cmake --build out --target install
}

recipe_x264() {
    enter_source x264
    CC=$host-gcc-posix ./configure --prefix="$prefix" --host=$host --cross-prefix=$host- \
        --enable-static --disable-cli --disable-opencl --bit-depth=8
    make -j"$(nproc)" install
}

# The demuxers, the parsers and the H.264 and raw decoders are the tests' independent reader.
recipe_ffmpeg() {
    enter_source ffmpeg
    PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig ./configure --prefix="$prefix" --arch=x86_64 \
        --target-os=mingw32 --cross-prefix=$host- --cc=$host-gcc-posix --pkg-config=pkg-config \
        --disable-autodetect --disable-everything --disable-programs --disable-doc --disable-debug \
        --disable-network --disable-avdevice --disable-avfilter --disable-postproc \
        --disable-swresample --enable-w32threads --enable-gpl --enable-libx264 \
        --enable-encoder=libx264,mjpeg,rawvideo --enable-decoder=h264,mjpeg,rawvideo \
        --enable-parser=h264,mjpeg --enable-muxer=avi,mp4 --enable-demuxer=avi,mov \
        --enable-protocol=file
    make -j"$(nproc)" install
}

recipe_libjpeg() {
    enter_source libjpeg-turbo
    cmake_install . -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DREQUIRE_SIMD=ON
}

# A DLL, because a static copy has facet identifiers of its own and would never find the message
# catalogue that the application put into the global locale.
recipe_boost() {
    enter_source boost1.74
    mkdir -p "$prefix"/{bin,include,lib}
    cp -r libs/*/include/boost libs/numeric/*/include/boost "$prefix/include"
    local source object=0
    for source in libs/locale/src/{encoding,shared,util,std,win32}/*.cpp; do
        echo "$source -o $((object += 1)).o"
    done | xargs -P"$(nproc)" -L1 $host-g++-posix -c -O2 -w -I"$prefix/include" \
        -DBOOST_LOCALE_DYN_LINK -DBOOST_LOCALE_NO_POSIX_BACKEND -DBOOST_THREAD_NO_LIB
    $host-g++-posix -shared -s ./*.o -o "$prefix/bin/boost_locale.dll" \
        -Wl,--out-implib,"$prefix/lib/libboost_locale.dll.a"
}

recipe_googletest() {
    cmake_install /usr/src/googletest
}

listed=false
for name in x264 ffmpeg libjpeg boost googletest; do
    recipe=$(declare -f "recipe_$name")
    [[ -f $work/$name.built && $(<"$work/$name.built") == "$recipe" ]] && continue
    $listed || list_source_packages
    listed=true

    echo "Building $name for Windows (log: $work/$name.log)"
    rm -rf "$work/source"
    mkdir -p "$work/source"
    trap 'tail -n 40 "$work/$name.log" >&2' EXIT
    (
        cd "$work/source"
        "recipe_$name"
    ) &>"$work/$name.log"
    trap - EXIT
    rm -rf "$work/source"
    echo "$recipe" >"$work/$name.built"
done
