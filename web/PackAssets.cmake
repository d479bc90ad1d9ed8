# Copies the game's assets from FROM into TO/assets for the browser's data file: everything the
# game reads, less the emoji font (only the widget gallery draws with it), and the theme song as
# Ogg Vorbis instead of WAVE. Touches STAMP when anything in TO changed.
# Usage: cmake -DFROM=dir -DTO=dir -DSTAMP=file -DOGGENC=program -P PackAssets.cmake
cmake_minimum_required(VERSION 3.21)

set(LEFT_OUT "fonts/NotoColorEmoji.ttf" "music/theme.wav")
set(changed FALSE)
file(GLOB_RECURSE files RELATIVE "${FROM}" "${FROM}/*")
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

set(song "${TO}/assets/music/theme.ogg")
list(APPEND wanted "music/theme.ogg")
if("${FROM}/music/theme.wav" IS_NEWER_THAN "${song}")
    get_filename_component(folder "${song}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    execute_process(COMMAND "${OGGENC}" --quiet --quality=3 -o "${song}" "${FROM}/music/theme.wav"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "oggenc could not encode the theme song")
    endif()
    set(changed TRUE)
endif()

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
