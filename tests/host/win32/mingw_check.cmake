# Compiles the host's Windows units and its resource script with mingw-w64, warnings as errors, and links
# them with the test table of the pure helpers into a Windows console program. Run by CTest:
#   cmake -DMINGW_CXX=... -DMINGW_WINDRES=... -DSOURCE_DIR=<repo> -DGENERATED_DIR=<build>/host/generated
#         -DOUTPUT_DIR=<dir> -P mingw_check.cmake
foreach(variable MINGW_CXX MINGW_WINDRES SOURCE_DIR GENERATED_DIR OUTPUT_DIR)
    if(NOT ${variable})
        message(FATAL_ERROR "mingw check: ${variable} is not set")
    endif()
endforeach()
file(MAKE_DIRECTORY "${OUTPUT_DIR}")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "mingw check failed: ${command}\n${out}${err}")
    endif()
endfunction()

# The resource script: version block, icon 101, manifest.
run("${MINGW_WINDRES}" --input-format=rc --output-format=coff -I "${GENERATED_DIR}"
    -i "${GENERATED_DIR}/lumora.rc" -o "${OUTPUT_DIR}/lumora_rc.o")

# The Qt-free units: no Qt include path exists here, so any Qt header would fail the build.
set(flags -std=c++20 -Wall -Wextra -Werror -O1 -I "${SOURCE_DIR}/host")
set(units
    "${SOURCE_DIR}/host/platform/win32/host_platform_win32.cpp"
    "${SOURCE_DIR}/host/platform/host_platform_common.cpp"
    "${SOURCE_DIR}/tests/host/win32/tst_host_platform_win32.cpp")
set(objects "")
foreach(unit IN LISTS units)
    get_filename_component(name "${unit}" NAME_WE)
    set(object "${OUTPUT_DIR}/${name}.o")
    run("${MINGW_CXX}" ${flags} -c "${unit}" -o "${object}")
    list(APPEND objects "${object}")
endforeach()

# The application's own Windows unit (the display kept awake while a video plays), compiled on its own.
run("${MINGW_CXX}" -std=c++20 -Wall -Wextra -Werror -O1 -c
    "${SOURCE_DIR}/app/orvanta/screens/course_content/video_player/display_wake_win32.cpp"
    -o "${OUTPUT_DIR}/display_wake_win32.o")

# The system volume's endpoint unit of the screen-brightness plug-in, likewise.
run("${MINGW_CXX}" -std=c++20 -Wall -Wextra -Werror -O1 -c
    "${SOURCE_DIR}/plugins/screen_brightness/endpoint_volume_win32.cpp"
    -o "${OUTPUT_DIR}/endpoint_volume_win32.o")

run("${MINGW_CXX}" -static -o "${OUTPUT_DIR}/tst_host_platform_win32.exe" ${objects} "${OUTPUT_DIR}/lumora_rc.o"
    -ldwmapi -lole32 -lshell32 -luser32 -ladvapi32 -lversion -lgdi32)
message(STATUS "mingw check: built ${OUTPUT_DIR}/tst_host_platform_win32.exe")
