# Configures a build without the developer features in a folder of its own and reads, without
# building anything, every command that would make the game's executable: none may compile a file
# of the developer panel or link Dear ImGui. (Each such build also checks its linked executable
# for ImGui symbols, cmake/CheckNoImGui.cmake.)
# Usage: cmake -DROOT=<project folder> -DWORK_DIR=<scratch folder> -P ReleaseLeavesOutThePanel.cmake
cmake_minimum_required(VERSION 3.21)
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${ROOT}" -B "${WORK_DIR}" -G Ninja
                        -DCMAKE_BUILD_TYPE=Release -DNUMBLEAP_DEV=OFF -DNUMBLEAP_BUILD_TESTS=OFF
                        -DNUMBLEAP_SANITIZE=OFF
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the build without developer features does not configure:\n${errors}")
endif()
execute_process(COMMAND ninja -C "${WORK_DIR}" -t commands numbleap RESULT_VARIABLE result
                OUTPUT_VARIABLE commands ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ninja cannot list the executable's commands: ${errors}")
endif()
string(REGEX MATCHALL "[^\n]*(src/dev/|imgui)[^\n]*" found "${commands}")
if(found)
    list(GET found 0 first)
    message(FATAL_ERROR "the build without developer features makes the panel:\n${first}")
endif()
string(FIND "${commands}" "src/app/" app)
if(app EQUAL -1)
    message(FATAL_ERROR "no command makes the game's own sources: the list is not the game's")
endif()
message("Without the developer features the game's executable has no panel and no ImGui.")
