# The kinds of target that this project has. In all of them:
#   SOURCES  source files; a subfolder adds its own with target_sources()
#   LINK     libraries to link against
#   LOADS    libraries that are loaded by name at run time, and so must be built first
include(${CMAKE_CURRENT_LIST_DIR}/exports.cmake)

foreach(group modules examples benchmarks fuzzers threaded_tests)
    add_custom_target(${group})
endforeach()

# Applies the common arguments, which the caller has parsed under the prefix "arg".
function(_vq_configure target scope)
    target_sources(${target} PRIVATE ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${VQ_WARNINGS}>")
    target_link_libraries(${target} ${scope} ${arg_LINK})
    if(arg_LOADS)
        add_dependencies(${target} ${arg_LOADS})
    endif()
endfunction()

# vq_add_library(name SOURCES ... LINK ... LOADS ...): a static library.
function(vq_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK;LOADS")
    add_library(${name} STATIC)
    _vq_configure(${name} PUBLIC)
endfunction()

# vq_add_module(name EXPORTS file.def SOURCES ... LINK ... [RESOURCES file.rc ...]): a plug-in.
# Its code is the object library <name>_core, which unit tests and fuzz targets may link against.
function(vq_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPORTS" "SOURCES;LINK;RESOURCES")
    add_library(${name}_core OBJECT)
    _vq_configure(${name}_core PUBLIC)
    target_compile_definitions(${name}_core PRIVATE VQ_EXPORTS_LISTED)

    # The entry code comes last on the line, so that it runs after the module's static constructors.
    add_library(${name} MODULE)
    target_link_libraries(${name} PRIVATE ${name}_core "$<LINK_LIBRARY:WHOLE_ARCHIVE,platform_module_entry>")
    if(WIN32)
        target_sources(${name} PRIVATE ${arg_RESOURCES})
    else()
        # Without a soname, a loaded module could not be found by its name.
        target_link_options(${name} PRIVATE LINKER:-soname,lib${name}.so)
    endif()
    vq_apply_exports(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${arg_EXPORTS})
    add_dependencies(modules ${name})
endfunction()

# vq_add_standin(name SOURCES ... LINK ... LOADS ... [FOLDER folder] [FILE_NAME name]): a shared library of
# the host. It exports what is marked VQ_EXPORT or VQ_VISIBLE. A FOLDER under bin/ keeps it off the search
# path, so that a test decides whether it is there.
function(vq_add_standin name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;FILE_NAME" "SOURCES;LINK;LOADS")
    add_library(${name} SHARED)
    _vq_configure(${name} PRIVATE)
    if(NOT arg_FILE_NAME)
        set(arg_FILE_NAME ${name})
    endif()
    set_target_properties(${name} PROPERTIES
        OUTPUT_NAME ${arg_FILE_NAME}
        ARCHIVE_OUTPUT_NAME ${name}
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/${arg_FOLDER}
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/${arg_FOLDER})
    if(arg_FILE_NAME MATCHES "^lib")
        set_target_properties(${name} PROPERTIES PREFIX "")
    endif()
    if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
        target_link_options(${name} PRIVATE LINKER:--add-stdcall-alias)
    endif()
endfunction()

# vq_add_example(name SOURCES ... LINK ... LOADS ...): a program that scripts/demo runs.
function(vq_add_example name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK;LOADS")
    add_executable(${name})
    _vq_configure(${name} PRIVATE)
    add_dependencies(examples ${name})
endfunction()

# vq_add_bench(name SOURCES ... LINK ... LOADS ...): a program of figures (bench/figure.h) for scripts/bench.
function(vq_add_bench name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK;LOADS")
    list(APPEND arg_LINK bench_main)
    add_executable(${name})
    _vq_configure(${name} PRIVATE)
    add_dependencies(benchmarks ${name})
endfunction()

# vq_add_server(name): the CTest fixture that runs tests/support/servers/<name>.sh through scripts/server.
function(vq_add_server name)
    set(server ${PROJECT_SOURCE_DIR}/scripts/server)
    add_test(NAME start_${name} COMMAND ${server} start ${name} ${PROJECT_BINARY_DIR}/servers)
    add_test(NAME stop_${name} COMMAND ${server} stop ${name} ${PROJECT_BINARY_DIR}/servers)
    set_tests_properties(start_${name} PROPERTIES FIXTURES_SETUP ${name})
    set_tests_properties(stop_${name} PROPERTIES FIXTURES_CLEANUP ${name})
endfunction()

# Adds the CTest entry `name`, which runs the GoogleTest program `program` with the arguments that follow.
# An entry that runs no test fails: GoogleTest passes a filter that matches nothing.
function(_vq_add_gtest_entry name program)
    add_test(NAME ${name} COMMAND ${program} --gtest_brief=1 ${ARGN})
    get_target_property(fixtures ${program} VQ_TEST_FIXTURES)
    set_tests_properties(${name} PROPERTIES
        FAIL_REGULAR_EXPRESSION "\\] 0 tests from 0 test suites ran\\."
        FIXTURES_REQUIRED "${fixtures}")
endfunction()

# vq_add_test(name SOURCES ... LINK ... LOADS ... [SERVERS ...] [THREADED] [SUITES suite ...]): a GoogleTest
# program. A THREADED one also runs under ThreadSanitizer. With SUITES, each of these test suites has a CTest
# entry of its own, name.suite, so that long tests run side by side.
function(vq_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "THREADED" "" "SOURCES;LINK;LOADS;SERVERS;SUITES")
    list(APPEND arg_LINK test_support GTest::gtest_main)
    add_executable(${name})
    _vq_configure(${name} PRIVATE)
    if(CMAKE_CROSSCOMPILING)
        list(APPEND arg_SERVERS wine)
    endif()
    set_target_properties(${name} PROPERTIES VQ_TEST_FIXTURES "${arg_SERVERS}")
    set(entries)
    if(arg_SUITES)
        foreach(suite IN LISTS arg_SUITES)
            _vq_add_gtest_entry(${name}.${suite} ${name} --gtest_filter=${suite}.*)
            list(APPEND entries ${name}.${suite})
        endforeach()
    else()
        _vq_add_gtest_entry(${name} ${name})
        set(entries ${name})
    endif()
    if(arg_THREADED)
        set_tests_properties(${entries} PROPERTIES LABELS threaded)
        add_dependencies(threaded_tests ${name})
    endif()
endfunction()

# vq_add_test_run(name PROGRAM program FILTER pattern [ENVIRONMENT name=value ...]): one more run of a
# program of vq_add_test, of the tests that a GoogleTest filter selects, with the servers that it needs.
function(vq_add_test_run name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM;FILTER" "ENVIRONMENT")
    _vq_add_gtest_entry(${name} ${arg_PROGRAM} --gtest_filter=${arg_FILTER})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
endfunction()

# vq_add_fuzzer(name SOURCES ... LINK ... LOADS ...): a libFuzzer target, built by the fuzz preset only.
# Its test runs it for a few seconds, starting from the inputs in tests/fuzz/corpus/<name>/.
function(vq_add_fuzzer name)
    if(NOT VQ_FUZZ)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK;LOADS")
    add_executable(${name})
    _vq_configure(${name} PRIVATE)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name})

    set(found ${PROJECT_BINARY_DIR}/corpus/${name})
    file(MAKE_DIRECTORY ${found})
    add_test(NAME ${name} COMMAND ${name} -max_total_time=5 -timeout=25 -print_funcs=0 ${found}
        ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name})
    set_tests_properties(${name} PROPERTIES LABELS fuzz)
endfunction()
