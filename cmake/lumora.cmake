# Project-wide helpers.

# Warnings are errors on our own code only.
function(lumora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# Every QML module of the application shares one resource prefix; engine/ adds the matching import path.
set(LUMORA_QML_PREFIX "/qt/qml")

# lumora_app_module(<target> URI <uri> [SOURCES ...] [QML_FILES ...] [RESOURCES ...] [LIBS ...]
#                   [DEPENDENCIES ...] [IMPORTS ...])
# A static library with its QML module, linked into app.so and into the tests.
# - DEPENDENCIES: the QML modules whose types this module's C++ types use (QtQuick for an item, a colour);
# - IMPORTS: the modules its QML files import, so qmllint and the QML compiler see the whole graph.
function(lumora_app_module target)
    cmake_parse_arguments(M "" "URI" "SOURCES;QML_FILES;RESOURCES;LIBS;SINGLETONS;DEPENDENCIES;IMPORTS" ${ARGN})
    qt_add_library(${target} STATIC)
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
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/..")
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick ${M_LIBS})
    lumora_warnings(${target})
    lumora_warnings(${target}plugin)
    set_property(GLOBAL APPEND PROPERTY LUMORA_APP_MODULES ${target})
    set_property(GLOBAL APPEND PROPERTY LUMORA_APP_MODULE_URIS ${M_URI})
endfunction()
