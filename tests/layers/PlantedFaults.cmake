# Copies the sources and the layer manifest, plants one fault at a time into the copy, and checks
# that the include check fails on each with the line that names it.
cmake_minimum_required(VERSION 3.21)
include("${MANIFEST}")

# Runs the check on the copy; it must pass when nothing is expected, else fail naming each line.
function(expect_check what)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK_DIR} -DMANIFEST=${WORK_DIR}/layers.cmake
                            -P "${CHECK}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message("${what}:\n${out}${err}")
    if(NOT ARGN)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "the check fails on ${what}")
        endif()
        return()
    endif()
    if(result EQUAL 0)
        message(FATAL_ERROR "the check passes ${what}")
    endif()
    foreach(expected ${ARGN})
        string(FIND "${err}" "${expected}" found)
        if(found EQUAL -1)
            message(FATAL_ERROR "the check did not report: ${expected}")
        endif()
    endforeach()
endfunction()

# Runs the check with one line added to the end of a file of the copy, then takes it out again.
function(expect_planted file line)
    file(READ "${WORK_DIR}/${file}" original)
    file(APPEND "${WORK_DIR}/${file}" "${line}\n")
    expect_check("${line} in ${file}" ${ARGN})
    file(WRITE "${WORK_DIR}/${file}" "${original}")
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY "${ROOT}/src" "${ROOT}/tests" DESTINATION "${WORK_DIR}")
file(COPY "${MANIFEST}" DESTINATION "${WORK_DIR}")
expect_check("the untouched copy")

# Planted in the first source of a layer or test program, naming the first header of another,
# whatever their names are today.
function(first_of target ending out)
    set(files ${FILES_${target}})
    list(FILTER files INCLUDE REGEX "\\.${ending}$")
    list(GET files 0 file)
    if(ending STREQUAL "h")
        string(REGEX REPLACE "^src/" "" file "${file}")
    endif()
    set(${out} "${file}" PARENT_SCOPE)
endfunction()
first_of(core cpp coreSource)
first_of(puzzle cpp puzzleSource)
first_of(puzzle_tests cpp puzzleTest)
first_of(screens h screensHeader)
first_of(puzzle h puzzleHeader)
first_of(ui h uiHeader)
first_of(platform h platformHeader)

expect_planted("${coreSource}" "#include \"${screensHeader}\""
               "${coreSource} includes ${screensHeader}, of the higher layer screens")
expect_planted("${coreSource}" "#include \"${puzzleHeader}\""
               "${coreSource} includes ${puzzleHeader}, of the higher layer puzzle")
expect_planted("${coreSource}" "#include \"${uiHeader}\""
               "${coreSource} includes ${uiHeader}, but core does not link ui")
expect_planted("${puzzleSource}" "#include \"${platformHeader}\""
               "${puzzleSource} includes ${platformHeader}, but puzzle does not link platform")
expect_planted("${puzzleSource}" "#include <SDL.h>"
               "${puzzleSource} includes SDL.h, but puzzle does not link PkgConfig::SDL2")
expect_planted("${coreSource}" "#include <imgui.h>"
               "${coreSource} includes imgui.h, but core does not link imgui_sdl")
# The developer panel is a layer above the screens where the build has it, and is left out of
# the check where it does not.
if("dev" IN_LIST LAYERS)
    expect_planted("${coreSource}" "#include \"dev/DevTools.h\""
                   "${coreSource} includes dev/DevTools.h, of the higher layer dev")
else()
    expect_planted("${coreSource}" "#include \"dev/DevTools.h\"")
endif()
expect_planted("${puzzleTest}" "#include \"${screensHeader}\""
               "${puzzleTest} includes ${screensHeader}, but puzzle_tests does not link screens")

# Links that nothing includes, and a link to a higher layer.
file(READ "${MANIFEST}" manifest)
function(expect_linked target link)
    string(REPLACE "set(LINKS_${target} \"" "set(LINKS_${target} \"${link};" planted "${manifest}")
    file(WRITE "${WORK_DIR}/layers.cmake" "${planted}")
    expect_check("${target} linking ${link}" ${ARGN})
endfunction()
expect_linked(core ui "core links ui but includes nothing of it")
expect_linked(puzzle PkgConfig::SDL2 "puzzle links PkgConfig::SDL2 but includes nothing of it")
expect_linked(core screens "core links screens, which is not a lower layer")
expect_linked(puzzle_tests screens "puzzle_tests links screens but includes nothing of it")
