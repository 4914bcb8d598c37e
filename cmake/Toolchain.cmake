# Compiler and linker settings that hold for every target.
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_AUTOMOC ON)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Werror)

if(KZ_SANITIZE)
    # Qt's own libraries are not instrumented, so the vptr check would misjudge their objects. A number too large for
    # the integer it is converted to is undefined too, but not part of "undefined": values from files can be that.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr
        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

if(KZ_FUZZ)
    # Warnings are the business of the ordinary build, with its own compiler.
    add_compile_options(-fsanitize=fuzzer-no-link -w)
endif()

find_program(KZ_CCACHE ccache)
if(KZ_CCACHE)
    # The sloppiness lets ccache work with precompiled headers; the base folder lets checkouts share results.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${KZ_CCACHE}")
endif()

find_program(KZ_MOLD mold)
if(KZ_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
