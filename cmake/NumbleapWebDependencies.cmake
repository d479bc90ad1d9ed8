# The browser build's libraries, which scripts/web-deps builds from Debian's sources into
# NUMBLEAP_WEB_PREFIX. They get the target names that pkg-config gives them on the desktop, and
# are linked by the path of each archive: a plain -lSDL2_mixer would make emcc fetch a copy of
# its own from the internet.
set(NUMBLEAP_WEB_PREFIX "$ENV{NUMBLEAP_WEB_PREFIX}" CACHE PATH
    "Where scripts/web-deps installed the browser build's libraries")
if(NOT EXISTS "${NUMBLEAP_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "No browser libraries in NUMBLEAP_WEB_PREFIX (\"${NUMBLEAP_WEB_PREFIX}\"); "
                        "scripts/web builds them")
endif()

function(numbleap_web_library name)
    add_library(${name} INTERFACE IMPORTED)
    set(archives ${ARGN})
    list(TRANSFORM archives PREPEND "${NUMBLEAP_WEB_PREFIX}/lib/lib")
    list(TRANSFORM archives APPEND ".a")
    target_include_directories(${name} INTERFACE "${NUMBLEAP_WEB_PREFIX}/include/SDL2")
    target_link_libraries(${name} INTERFACE ${archives})
endfunction()
numbleap_web_library(PkgConfig::SDL2 SDL2)
numbleap_web_library(PkgConfig::SDL2_TTF SDL2_ttf harfbuzz freetype png16 z)
numbleap_web_library(PkgConfig::SDL2_IMAGE SDL2_image)
numbleap_web_library(PkgConfig::SDL2_MIXER SDL2_mixer)

# The header-only libraries are Debian's, in the system's include folder, which the toolchain
# does not search (its C library is another): the build sees only their own folders.
set(numbleap_host_headers "${PROJECT_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${numbleap_host_headers}")
foreach(folder nlohmann CLI tweeny)
    if(NOT EXISTS "/usr/include/${folder}")
        message(FATAL_ERROR "/usr/include/${folder} is missing; scripts/install-deps installs it")
    endif()
    file(CREATE_LINK "/usr/include/${folder}" "${numbleap_host_headers}/${folder}" SYMBOLIC)
endforeach()
include_directories(SYSTEM "${numbleap_host_headers}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(CLI11::CLI11 INTERFACE IMPORTED)

# The browser build runs on one thread: its file writer writes at once (platform/web).
add_library(Threads::Threads INTERFACE IMPORTED)

# CLI11 and nlohmann::json report faults by throwing.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
