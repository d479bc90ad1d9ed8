# Breaks a copy of the shipped difficulty data in three ways, then takes it away, and checks that
# lint-data fails with one clear line for each fault.
# Runs lint-data on the work folder; it must fail and report each expected line.
function(expect_lint_faults what)
    execute_process(COMMAND "${NUMBLEAP}" lint-data --assets "${WORK_DIR}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message("${out}${err}")
    if(result EQUAL 0)
        message(FATAL_ERROR "lint-data passed ${what}")
    endif()
    foreach(expected ${ARGN})
        string(FIND "${err}" "${expected}" found)
        if(found EQUAL -1)
            message(FATAL_ERROR "lint-data did not report: ${expected}")
        endif()
    endforeach()
endfunction()

file(READ "${SOURCE_DATA}/difficulty-presets.json" presets)
file(READ "${SOURCE_DATA}/difficulty-map.json" map)

# A second preset called "First Steps".
string(REPLACE "\"name\":\"Warm Up\"" "\"name\":\"First Steps\"" presets "${presets}")
# Weight on the number 0 in the first preset that has the key.
string(FIND "${presets}" "\"0\":0," zero_at)
string(SUBSTRING "${presets}" 0 ${zero_at} head)
math(EXPR tail_at "${zero_at} + 6")
string(SUBSTRING "${presets}" ${tail_at} -1 tail)
set(presets "${head}\"0\":5,${tail}")
# The easy level table loses its level "0".
string(REGEX REPLACE "\"easy\":{\"0\":" "\"easy\":{\"1\":" map "${map}")

file(WRITE "${WORK_DIR}/data/difficulty-presets.json" "${presets}")
file(WRITE "${WORK_DIR}/data/difficulty-map.json" "${map}")

expect_lint_faults("a broken copy of the difficulty data"
                   "has the name \"First Steps\" of another preset"
                   "numbers gives the number 0 a weight"
                   "weights add up to 105, not 100"
                   "\"easy\" has no level \"0\"")

# A folder whose map is not JSON and whose presets are missing.
file(REMOVE "${WORK_DIR}/data/difficulty-presets.json")
file(WRITE "${WORK_DIR}/data/difficulty-map.json" "{\"beginner\": ")
expect_lint_faults("a folder without difficulty data"
                   "difficulty-presets.json: no such file" "difficulty-map.json: not valid JSON")
