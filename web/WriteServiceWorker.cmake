# Writes BIN/service-worker.js from TEMPLATE: the files of the page to keep, and a version made
# of their contents. Copies the icons from ICONS into BIN first, since they are among them.
# Usage: cmake -DBIN=dir -DICONS=dir -DTEMPLATE=file -P WriteServiceWorker.cmake
cmake_minimum_required(VERSION 3.21)

file(GLOB icons "${ICONS}/*.png")
file(COPY ${icons} DESTINATION "${BIN}")

set(KEPT index.html index.js index.wasm index.data manifest.webmanifest)
foreach(icon ${icons})
    get_filename_component(name "${icon}" NAME)
    list(APPEND KEPT "${name}")
endforeach()

set(contents "")
set(FILES "'./'")
foreach(file ${KEPT})
    if(NOT EXISTS "${BIN}/${file}")
        message(FATAL_ERROR "The page's file ${file} is missing from ${BIN}")
    endif()
    file(SHA256 "${BIN}/${file}" hash)
    string(APPEND contents "${file} ${hash}\n")
    string(APPEND FILES ", './${file}'")
endforeach()
string(SHA256 VERSION "${contents}")
string(SUBSTRING "${VERSION}" 0 16 VERSION)
configure_file("${TEMPLATE}" "${BIN}/service-worker.js" @ONLY)
