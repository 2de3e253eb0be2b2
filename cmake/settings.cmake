# Compiler and linker settings that hold for every target.
set(VQ_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty for none")
option(VQ_FUZZ "Instrument for libFuzzer and build the fuzz targets" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(VQ_CCACHE ccache)
if(VQ_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${VQ_CCACHE})
endif()

set(VQ_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Woverloaded-virtual
    -Wno-missing-field-initializers -Werror)

if(VQ_SANITIZERS)
    add_compile_options(-fsanitize=${VQ_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VQ_SANITIZERS})
endif()
if(VQ_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(WIN32)
    enable_language(RC)
    set(VQ_SYSTEM win32)
    set(CMAKE_SHARED_LIBRARY_PREFIX "")
    set(CMAKE_SHARED_MODULE_PREFIX "")
    add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
    # Each DLL carries its own C++ run-time, so that it needs no MinGW library beside it.
    add_link_options(-static)
else()
    set(VQ_SYSTEM posix)
    find_package(Threads REQUIRED)
    link_libraries(Threads::Threads)
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        # A library that holds a "unique" symbol can never be unloaded.
        add_compile_options(-fno-gnu-unique)
        # A call along a missing edge fails to link. Clang leaves its sanitizers' symbols undefined.
        add_link_options(LINKER:--no-undefined)
    endif()
endif()
