# Shared compile settings and the helpers that declare the game's layers, tests and benchmarks.

# The warnings of every target of the project, the build-time tools included.
add_library(numbleap_warnings INTERFACE)
target_compile_options(numbleap_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                                                   -Wnon-virtual-dtor -Wconversion -Wno-sign-conversion)
# GCC 12 reports string concatenation as overlapping memcpy at -O3 (a known false positive).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(numbleap_warnings INTERFACE -Wno-restrict)
endif()
if(NUMBLEAP_WERROR)
    target_compile_options(numbleap_warnings INTERFACE -Werror)
endif()

# The build-time tools' settings: the warnings, optimised and without sanitizers in every preset,
# as they run during the build and paint or synthesise millions of samples.
add_library(numbleap_tool_options INTERFACE)
target_compile_options(numbleap_tool_options INTERFACE -O2)
target_link_libraries(numbleap_tool_options INTERFACE numbleap_warnings)

# The game's settings: the warnings, and the sanitizers and developer features of the preset.
add_library(numbleap_options INTERFACE)
target_link_libraries(numbleap_options INTERFACE numbleap_warnings)
if(NUMBLEAP_SANITIZE)
    target_compile_options(numbleap_options INTERFACE -fsanitize=address,undefined
                                                      -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(numbleap_options INTERFACE -fsanitize=address,undefined)
endif()
if(NUMBLEAP_DEV)
    target_compile_definitions(numbleap_options INTERFACE NUMBLEAP_DEV=1)
endif()

# Project-relative paths of the files of the current folder and its subfolders (a layer's families,
# such as screens/level) whose names end in one of the given endings ("*.cpp").
function(numbleap_folder_files out)
    file(GLOB_RECURSE found RELATIVE "${PROJECT_SOURCE_DIR}" CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# numbleap_layer(NAME [SOURCES file...] [EXCLUDE file...] DEPS ...): one static library of the
# game, from the SOURCES of the current folder, or else from every source of it that no earlier
# layer of the folder took, less EXCLUDE. A source's header (X.h of X.cpp) goes with it; headers
# without a source belong to the layer that takes the rest. DEPS are exactly the layers and
# libraries that its files include: tests/layers checks that, and the order of the layers.
function(numbleap_layer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;EXCLUDE;DEPS" ${ARGN})
    get_directory_property(taken NUMBLEAP_TAKEN_FILES)
    set(folder "${CMAKE_CURRENT_SOURCE_DIR}")
    if(ARG_SOURCES)
        set(files)
        foreach(source ${ARG_SOURCES})
            get_filename_component(stem "${source}" NAME_WE)
            file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${folder}/${source}")
            list(APPEND files "${relative}")
            if(EXISTS "${folder}/${stem}.h")
                file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${folder}/${stem}.h")
                list(APPEND files "${relative}")
            endif()
        endforeach()
        list(APPEND taken ${files})
        set_directory_properties(PROPERTIES NUMBLEAP_TAKEN_FILES "${taken}")
    else()
        numbleap_folder_files(files "${folder}/*.cpp" "${folder}/*.h")
        if(taken)
            list(REMOVE_ITEM files ${taken})
        endif()
    endif()
    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    foreach(excluded ${ARG_EXCLUDE})
        file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${folder}/${excluded}")
        list(REMOVE_ITEM sources "${relative}")
    endforeach()
    list(TRANSFORM sources PREPEND "${PROJECT_SOURCE_DIR}/")

    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        # Header-only, or a layer whose first sources have not landed yet.
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(${name} ${scope} numbleap_options ${ARG_DEPS})
    set_property(GLOBAL APPEND PROPERTY NUMBLEAP_LAYERS ${name})
    set_property(GLOBAL PROPERTY NUMBLEAP_FILES_${name} ${files})
endfunction()

# numbleap_absent_layer(NAME): a layer that this build leaves out (the developer panel without the
# developer features). Its files are known to the include check, which skips includes of them:
# they sit in code that the build leaves out as well.
function(numbleap_absent_layer name)
    numbleap_folder_files(files "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp"
                          "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h")
    set_property(GLOBAL APPEND PROPERTY NUMBLEAP_ABSENT_LAYERS ${name})
    set_property(GLOBAL PROPERTY NUMBLEAP_FILES_${name} ${files})
endfunction()

# numbleap_tests(NAME DEPS ...): one GoogleTest executable from every source of the folder.
function(numbleap_tests name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    numbleap_folder_files(files "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(TRANSFORM sources PREPEND "${PROJECT_SOURCE_DIR}/")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                         PROPERTIES ENVIRONMENT "NUMBLEAP_ASSETS=${NUMBLEAP_ASSET_DIR}")
    set_property(GLOBAL APPEND PROPERTY NUMBLEAP_TEST_PROGRAMS ${name})
    set_property(GLOBAL PROPERTY NUMBLEAP_FILES_${name} ${files})
endfunction()

# The direct links of a target as the build has them, without the shared compile settings.
function(numbleap_direct_links out target)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
        get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    if(NOT links)
        set(links)
    endif()
    list(REMOVE_ITEM links numbleap_options)
    set(${out} ${links} PARENT_SCOPE)
endfunction()

# Writes the layers in their order, the test programs, and the files and direct links of each, for
# the include check (cmake/CheckLayerIncludes.cmake). Called once every target is declared.
function(numbleap_write_layer_manifest path)
    get_property(layers GLOBAL PROPERTY NUMBLEAP_LAYERS)
    get_property(programs GLOBAL PROPERTY NUMBLEAP_TEST_PROGRAMS)
    get_property(absent GLOBAL PROPERTY NUMBLEAP_ABSENT_LAYERS)
    set(text "# Generated by CMake: the game's layers, lowest first, and the test programs.\n")
    string(APPEND text "set(LAYERS \"${layers}\")\nset(TEST_PROGRAMS \"${programs}\")\n")
    string(APPEND text "set(ABSENT_LAYERS \"${absent}\")\n")
    foreach(target ${absent})
        get_property(files GLOBAL PROPERTY NUMBLEAP_FILES_${target})
        string(APPEND text "set(FILES_${target} \"${files}\")\n")
    endforeach()
    foreach(target ${layers} ${programs})
        get_property(files GLOBAL PROPERTY NUMBLEAP_FILES_${target})
        numbleap_direct_links(links ${target})
        string(APPEND text "set(FILES_${target} \"${files}\")\nset(LINKS_${target} \"${links}\")\n")
    endforeach()
    file(CONFIGURE OUTPUT "${path}" CONTENT "${text}" @ONLY)
endfunction()
