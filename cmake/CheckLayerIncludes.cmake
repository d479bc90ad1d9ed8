# Checks that links follow includes, over the sources under ROOT:
# - a layer links exactly the layers and libraries that its files include, and only lower layers;
# - a test program includes only layers that it links (directly or through them), and links no
#   layer that it does not include.
# Usage: cmake -DROOT=<project folder> -DMANIFEST=<build>/layers.cmake -P CheckLayerIncludes.cmake
# MANIFEST is written by the configure step (numbleap_write_layer_manifest).
cmake_minimum_required(VERSION 3.21)

# Libraries that a layer must link where it includes their headers: an include pattern, then the
# link target. The first pattern that matches wins.
set(LIBRARY_HEADERS
    "^SDL_ttf\\.h$" PkgConfig::SDL2_TTF
    "^SDL_image\\.h$" PkgConfig::SDL2_IMAGE
    "^SDL_mixer\\.h$" PkgConfig::SDL2_MIXER
    "^SDL[_.]" PkgConfig::SDL2
    "^nlohmann/" nlohmann_json::nlohmann_json
    "^CLI/" CLI11::CLI11
    "^imgui" imgui_sdl
    "^pcre2\\.h$" PkgConfig::PCRE2)

include("${MANIFEST}")

set(faults 0)
macro(fault text)
    message("${text}")
    math(EXPR faults "${faults} + 1")
endmacro()

foreach(layer ${LAYERS} ${ABSENT_LAYERS})
    foreach(file ${FILES_${layer}})
        string(MAKE_C_IDENTIFIER "${file}" id)
        set(OWNER_${id} ${layer})
    endforeach()
endforeach()

# The link target for a library header, or empty.
function(library_of header out)
    set(found "")
    set(patterns ${LIBRARY_HEADERS})
    while(patterns AND NOT found)
        list(POP_FRONT patterns pattern target)
        if(header MATCHES "${pattern}")
            set(found ${target})
        endif()
    endwhile()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The layer that owns the file an include names, or empty: a file beside the includer first, then
# a test's own folders, then the game's sources.
function(layer_of includer header is_test out)
    get_filename_component(folder "${includer}" DIRECTORY)
    set(candidates "${folder}/${header}")
    if(is_test)
        list(APPEND candidates "tests/${header}")
    endif()
    list(APPEND candidates "src/${header}")
    foreach(candidate ${candidates})
        if(EXISTS "${ROOT}/${candidate}")
            string(MAKE_C_IDENTIFIER "${candidate}" id)
            set(${out} "${OWNER_${id}}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

# Sets USED to what the target's files include (layers and libraries, the target itself left out)
# and where_of() to the first include of each, for the messages.
macro(collect_includes target is_test)
    set(USED)
    foreach(file ${FILES_${target}})
        file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line ${lines})
            if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
                continue()
            endif()
            set(header "${CMAKE_MATCH_1}")
            layer_of("${file}" "${header}" ${is_test} used)
            if(NOT used AND NOT ${is_test})
                library_of("${header}" used)
            endif()
            # A layer that this build leaves out is included only where the build leaves out the
            # include as well (#if NUMBLEAP_DEV).
            if(used IN_LIST ABSENT_LAYERS)
                continue()
            endif()
            if(used AND NOT used STREQUAL "${target}" AND NOT used IN_LIST USED)
                list(APPEND USED ${used})
                string(MAKE_C_IDENTIFIER "${used}" key)
                set(WHERE_${key} "${file} includes ${header}")
            endif()
        endforeach()
    endforeach()
endmacro()

function(where_of used out)
    string(MAKE_C_IDENTIFIER "${used}" key)
    set(${out} "${WHERE_${key}}" PARENT_SCOPE)
endfunction()

foreach(layer ${LAYERS})
    list(FIND LAYERS ${layer} rank)
    collect_includes(${layer} FALSE)
    foreach(used ${USED})
        if(used IN_LIST LINKS_${layer})
            continue()
        endif()
        where_of(${used} where)
        list(FIND LAYERS ${used} usedRank)
        if(usedRank GREATER rank)
            fault("${where}, of the higher layer ${used}")
        else()
            fault("${where}, but ${layer} does not link ${used}")
        endif()
    endforeach()
    foreach(link ${LINKS_${layer}})
        list(FIND LAYERS ${link} linkRank)
        list(FIND LIBRARY_HEADERS ${link} libraryIndex)
        if(linkRank GREATER_EQUAL rank)
            fault("${layer} links ${link}, which is not a lower layer")
        elseif((linkRank GREATER -1 OR libraryIndex GREATER -1) AND NOT link IN_LIST USED)
            fault("${layer} links ${link} but includes nothing of it")
        endif()
    endforeach()
endforeach()

foreach(program ${TEST_PROGRAMS})
    # Every layer that the program reaches through its links.
    set(reached)
    set(pending ${LINKS_${program}})
    while(pending)
        list(POP_FRONT pending link)
        if(link IN_LIST LAYERS AND NOT link IN_LIST reached)
            list(APPEND reached ${link})
            list(APPEND pending ${LINKS_${link}})
        endif()
    endwhile()
    collect_includes(${program} TRUE)
    foreach(used ${USED})
        if(NOT used IN_LIST reached)
            where_of(${used} where)
            fault("${where}, but ${program} does not link ${used}")
        endif()
    endforeach()
    foreach(link ${LINKS_${program}})
        if(link IN_LIST LAYERS AND NOT link IN_LIST USED)
            fault("${program} links ${link} but includes nothing of it")
        endif()
    endforeach()
endforeach()

list(LENGTH LAYERS layerCount)
list(LENGTH TEST_PROGRAMS programCount)
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} includes and links do not match the layers")
endif()
message("Layers: ${layerCount} layers and ${programCount} test programs link what they include.")
