# Project-wide helpers.

# Warnings are errors on our own code only.
function(lumora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# Every QML module of the application shares one resource prefix; engine/ adds the matching import path.
set(LUMORA_QML_PREFIX "/qt/qml")
# Headers of the application are included by their path from here: "orvanta/cubits/splash/splash_bloc.h".
set(LUMORA_APP_SOURCE_DIR "${PROJECT_SOURCE_DIR}/app")

# The names a folder of app/ gives its library and its QML module:
# - target: the path with "/" as "_" (app/orvanta/cubits/dashboard -> orvanta_cubits_dashboard);
# - URI: each segment in UpperCamelCase, the first word of the top folder a segment of its own
#   (orvanta/cubits/completed_courses -> Orvanta.Cubits.CompletedCourses, zentrel_network -> Zentrel.Network).
function(lumora_folder_names folder out_target out_uri)
    string(REPLACE "/" "_" target "${folder}")
    string(REPLACE "/" ";" segments "${folder}")
    list(POP_FRONT segments top)
    set(top_words "${top}")
    if(top MATCHES "^([a-z0-9]+)_(.+)$")
        set(top_words "${CMAKE_MATCH_1};${CMAKE_MATCH_2}")
    endif()
    set(uri_segments "")
    foreach(segment IN LISTS top_words segments)
        string(REPLACE "_" ";" words "${segment}")
        set(camel "")
        foreach(word IN LISTS words)
            string(SUBSTRING "${word}" 0 1 first)
            string(SUBSTRING "${word}" 1 -1 rest)
            string(TOUPPER "${first}" first)
            string(APPEND camel "${first}${rest}")
        endforeach()
        list(APPEND uri_segments "${camel}")
    endforeach()
    list(JOIN uri_segments "." uri)
    set(${out_target} "${target}" PARENT_SCOPE)
    set(${out_uri} "${uri}" PARENT_SCOPE)
endfunction()

# lumora_app_library(<target> [URI <uri>] SOURCES ... [QML_FILES ...] [RESOURCES ...] [SINGLETONS ...]
#                    [LIBS ...] [DEPENDENCIES ...] [IMPORTS ...])
# The static library of one folder of app/, linked into app.so and into the tests. With a URI it is also
# that folder's QML module:
# - DEPENDENCIES: the QML modules whose types this module's C++ types use (QtQuick for an item, a colour);
# - IMPORTS: the modules its QML files import, so qmllint and the QML compiler see the whole graph.
# The names must be the folder's (lumora_folder_names); a folder that breaks the rule fails the configure.
function(lumora_app_library target)
    cmake_parse_arguments(M "" "URI" "SOURCES;QML_FILES;RESOURCES;LIBS;SINGLETONS;DEPENDENCIES;IMPORTS" ${ARGN})
    file(RELATIVE_PATH folder "${LUMORA_APP_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    lumora_folder_names("${folder}" expected_target expected_uri)
    if(NOT target STREQUAL expected_target)
        message(FATAL_ERROR "app/${folder}: the library is named ${expected_target}, not ${target}")
    endif()
    if(M_URI AND NOT M_URI STREQUAL expected_uri)
        message(FATAL_ERROR "app/${folder}: the QML module is ${expected_uri}, not ${M_URI}")
    endif()
    if((M_QML_FILES OR M_SINGLETONS) AND NOT M_URI)
        message(FATAL_ERROR "app/${folder}: QML files need the folder's QML module (URI ${expected_uri})")
    endif()
    foreach(source IN LISTS M_SOURCES M_QML_FILES M_RESOURCES)
        if(source MATCHES "\\.\\./|/")
            message(FATAL_ERROR "app/${folder}: ${source} is not a file of this folder")
        endif()
    endforeach()

    qt_add_library(${target} STATIC)
    if(M_URI)
        if(M_SINGLETONS)
            set_source_files_properties(${M_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
        set(qml_args)
        if(M_QML_FILES)
            list(APPEND qml_args QML_FILES ${M_QML_FILES})
        endif()
        if(M_RESOURCES)
            list(APPEND qml_args RESOURCES ${M_RESOURCES})
        endif()
        if(M_DEPENDENCIES)
            list(APPEND qml_args DEPENDENCIES ${M_DEPENDENCIES})
        endif()
        if(M_IMPORTS)
            list(APPEND qml_args IMPORTS ${M_IMPORTS})
        endif()
        string(REPLACE "." "/" module_path "${M_URI}")
        qt_add_qml_module(${target}
            URI ${M_URI}
            VERSION 1.0
            RESOURCE_PREFIX ${LUMORA_QML_PREFIX}
            OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/qml/${module_path}"
            NO_PLUGIN_OPTIONAL
            SOURCES ${M_SOURCES}
            ${qml_args})
        lumora_warnings(${target}plugin)
        set_property(GLOBAL APPEND PROPERTY LUMORA_APP_MODULES ${target})
        set_property(GLOBAL APPEND PROPERTY LUMORA_APP_MODULE_URIS ${M_URI})
    else()
        target_sources(${target} PRIVATE ${M_SOURCES})
    endif()
    target_include_directories(${target} PUBLIC "${LUMORA_APP_SOURCE_DIR}")
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_link_libraries(${target} PUBLIC Qt6::Core ${M_LIBS})
    if(M_URI)
        target_link_libraries(${target} PUBLIC Qt6::Gui Qt6::Qml Qt6::Quick)
    endif()
    lumora_warnings(${target})
endfunction()
