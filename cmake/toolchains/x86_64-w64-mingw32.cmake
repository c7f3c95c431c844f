# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, posix thread
# model (std::thread and std::mutex need it). Used both for building Qt for
# Windows and for the program:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
#         -DCMAKE_PREFIX_PATH=<Qt for Windows> -DQT_HOST_PATH=/usr ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(_quendrel_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_quendrel_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_quendrel_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_quendrel_triplet}-windres)
set(CMAKE_AR ${_quendrel_triplet}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_quendrel_triplet}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries, headers and CMake packages only from the MinGW tree and from Qt
# for Windows (CMAKE_PREFIX_PATH), never the host's; programs from the host.
# Qt finds its host tools (moc, rcc, uic) itself, through QT_HOST_PATH.
set(CMAKE_FIND_ROOT_PATH /usr/${_quendrel_triplet} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
