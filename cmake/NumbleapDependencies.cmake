# Every dependency is a Debian package; scripts/install-deps installs them. The browser build has
# its own (scripts/web).
if(EMSCRIPTEN)
    include(NumbleapWebDependencies)
    return()
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
find_package(nlohmann_json 3 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
# The developer panel: Dear ImGui, whose SDL2 and SDL_Renderer backends ship as sources among the
# package's examples, and PCRE2 for the editor's filters, whose searches have a bounded cost.
if(NUMBLEAP_DEV)
    pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
    pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
    find_path(NUMBLEAP_IMGUI_BACKENDS imgui_impl_sdlrenderer.cpp
              PATHS /usr/share/doc/libimgui-dev/examples/backends
              DOC "The folder of Dear ImGui's backend sources" REQUIRED)
endif()
if(NUMBLEAP_BUILD_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
endif()

# The fonts come from the font packages, wherever the system keeps its fonts. Each path is a cache
# entry, so another copy can be named on the command line; the build copies it into the game's
# assets under the name the game opens. NUMBLEAP_FONTS lists the entries.
list(TRANSFORM CMAKE_SYSTEM_PREFIX_PATH APPEND "/share/fonts" OUTPUT_VARIABLE numbleap_font_dirs)
set(NUMBLEAP_FONTS)
macro(numbleap_find_font var name package_folder)
    find_file(${var} NAMES ${name} PATHS ${numbleap_font_dirs}
              PATH_SUFFIXES "truetype/${package_folder}" "${package_folder}"
              DOC "The font file ${name}" REQUIRED)
    set(${var}_NAME ${name})
    list(APPEND NUMBLEAP_FONTS ${var})
endmacro()
numbleap_find_font(NUMBLEAP_TEXT_BOLD_FONT Quicksand-Bold.ttf quicksand)
numbleap_find_font(NUMBLEAP_TEXT_MEDIUM_FONT Quicksand-Medium.ttf quicksand)
numbleap_find_font(NUMBLEAP_ICON_FONT fontawesome-webfont.ttf font-awesome)
numbleap_find_font(NUMBLEAP_EMOJI_FONT NotoColorEmoji.ttf noto)
