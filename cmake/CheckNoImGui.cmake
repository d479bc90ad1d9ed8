# Fails when the executable holds any symbol of Dear ImGui, which only the developer panel uses.
# Usage: cmake -DEXECUTABLE=<file> -DNM=<nm> -P CheckNoImGui.cmake
cmake_minimum_required(VERSION 3.21)
execute_process(COMMAND "${NM}" -C "${EXECUTABLE}" RESULT_VARIABLE result OUTPUT_VARIABLE symbols
                ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm cannot read ${EXECUTABLE}: ${errors}")
endif()
string(REGEX MATCHALL "[^\n]*ImGui[^\n]*" found "${symbols}")
list(LENGTH found count)
if(count GREATER 0)
    list(GET found 0 first)
    message(FATAL_ERROR "${EXECUTABLE} holds ${count} ImGui symbols, such as ${first}")
endif()
