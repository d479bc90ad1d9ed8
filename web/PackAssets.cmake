# Copies the game's assets from FROM into TO/assets for the browser's data file: everything the
# game reads, less the emoji font (only the widget gallery draws with it), and the theme song and
# the sounds as Ogg Vorbis instead of WAVE. Touches STAMP when anything in TO changed.
# Usage: cmake -DFROM=dir -DTO=dir -DSTAMP=file -DOGGENC=program -P PackAssets.cmake
cmake_minimum_required(VERSION 3.21)

file(GLOB_RECURSE files RELATIVE "${FROM}" "${FROM}/*")
set(encoded)
foreach(file ${files})
    if(file STREQUAL "music/theme.wav" OR file MATCHES "^sounds/.*\\.wav$")
        list(APPEND encoded "${file}")
    endif()
endforeach()
set(LEFT_OUT "fonts/NotoColorEmoji.ttf" ${encoded})
set(changed FALSE)
set(wanted)
foreach(file ${files})
    if(file IN_LIST LEFT_OUT)
        continue()
    endif()
    list(APPEND wanted "${file}")
    if("${FROM}/${file}" IS_NEWER_THAN "${TO}/assets/${file}")
        get_filename_component(folder "${TO}/assets/${file}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        file(COPY_FILE "${FROM}/${file}" "${TO}/assets/${file}" ONLY_IF_DIFFERENT)
        set(changed TRUE)
    endif()
endforeach()

foreach(wave ${encoded})
    string(REGEX REPLACE "\\.wav$" ".ogg" ogg "${wave}")
    list(APPEND wanted "${ogg}")
    if("${FROM}/${wave}" IS_NEWER_THAN "${TO}/assets/${ogg}")
        get_filename_component(folder "${TO}/assets/${ogg}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        execute_process(COMMAND "${OGGENC}" --quiet --quality=3 -o "${TO}/assets/${ogg}"
                                "${FROM}/${wave}"
                        RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "oggenc could not encode ${wave}")
        endif()
        set(changed TRUE)
    endif()
endforeach()

# Files that the desktop build no longer makes leave the pack too.
file(GLOB_RECURSE packed RELATIVE "${TO}/assets" "${TO}/assets/*")
foreach(file ${packed})
    if(NOT file IN_LIST wanted)
        file(REMOVE "${TO}/assets/${file}")
        set(changed TRUE)
    endif()
endforeach()

if(changed OR NOT EXISTS "${STAMP}")
    file(TOUCH "${STAMP}")
endif()
