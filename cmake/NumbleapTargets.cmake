# Shared compile settings and the helpers that declare the game's layers, tests and benchmarks.
add_library(numbleap_options INTERFACE)
target_compile_options(numbleap_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                                                  -Wnon-virtual-dtor -Wconversion -Wno-sign-conversion)
# GCC 12 reports string concatenation as overlapping memcpy at -O3 (a known false positive).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(numbleap_options INTERFACE -Wno-restrict)
endif()
if(NUMBLEAP_WERROR)
    target_compile_options(numbleap_options INTERFACE -Werror)
endif()
if(NUMBLEAP_SANITIZE)
    target_compile_options(numbleap_options INTERFACE -fsanitize=address,undefined
                                                      -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(numbleap_options INTERFACE -fsanitize=address,undefined)
endif()
if(NUMBLEAP_DEV)
    target_compile_definitions(numbleap_options INTERFACE NUMBLEAP_DEV=1)
endif()

# numbleap_layer(NAME DEPS ...): one static library from every source of src/NAME.
function(numbleap_layer name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        # A layer whose first sources have not landed yet.
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(${name} ${scope} numbleap_options base ${ARG_DEPS})
endfunction()

# numbleap_tests(NAME DEPS ...): one GoogleTest executable from every source of the folder.
function(numbleap_tests name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                         PROPERTIES ENVIRONMENT "NUMBLEAP_ASSETS=${NUMBLEAP_ASSET_DIR}")
endfunction()
