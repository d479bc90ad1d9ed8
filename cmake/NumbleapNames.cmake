# The journey's worlds and the profile pictures, in their order, live in assets/names.json. The
# art tool paints a picture for each name, and the game gets them as constants of the generated
# header GameNames.h, so the two cannot disagree. Editing the file configures the build again.
set(numbleap_names_file "${PROJECT_SOURCE_DIR}/assets/names.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${numbleap_names_file}")
file(READ "${numbleap_names_file}" numbleap_names_json)

# The names under KEY as a CMake list in OUT, and as C++ string literals in OUT_LITERALS. Each is a
# file name of the assets, so it is letters, digits and dashes only.
function(numbleap_read_names key out)
    string(JSON count LENGTH "${numbleap_names_json}" ${key})
    if(count EQUAL 0)
        message(FATAL_ERROR "${numbleap_names_file}: \"${key}\" is empty")
    endif()
    math(EXPR last "${count} - 1")
    set(names)
    set(literals)
    foreach(index RANGE ${last})
        string(JSON name GET "${numbleap_names_json}" ${key} ${index})
        if(NOT name MATCHES "^[a-z][a-z0-9-]*$")
            message(FATAL_ERROR "${numbleap_names_file}: \"${name}\" in \"${key}\" is not a "
                                "lower-case file name")
        endif()
        if(name IN_LIST names)
            message(FATAL_ERROR "${numbleap_names_file}: \"${name}\" is twice in \"${key}\"")
        endif()
        list(APPEND names ${name})
        list(APPEND literals "\"${name}\"")
    endforeach()
    list(JOIN literals ", " literals)
    set(${out} ${names} PARENT_SCOPE)
    set(${out}_COUNT ${count} PARENT_SCOPE)
    set(${out}_LITERALS "${literals}" PARENT_SCOPE)
endfunction()

numbleap_read_names(worlds NUMBLEAP_WORLD_NAMES)
numbleap_read_names(avatars NUMBLEAP_AVATAR_NAMES)
configure_file("${PROJECT_SOURCE_DIR}/src/GameNames.h.in" "${PROJECT_BINARY_DIR}/generated/GameNames.h"
               @ONLY)
