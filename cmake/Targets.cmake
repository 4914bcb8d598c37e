# The functions by which layers, tools and tests declare themselves.

add_library(kz_precompiled OBJECT "${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp")
set_target_properties(kz_precompiled PROPERTIES AUTOMOC OFF)
target_link_libraries(kz_precompiled PRIVATE Qt5::Widgets)
target_precompile_headers(kz_precompiled PRIVATE
    <algorithm> <array> <functional> <memory> <optional> <vector>
    <QApplication> <QBoxLayout> <QComboBox> <QDataStream> <QDateTime> <QDebug> <QDialog> <QDir> <QHash> <QLabel>
    <QLineEdit> <QListWidget> <QMap> <QMenu> <QMouseEvent> <QPainter> <QPointer> <QPushButton> <QRegularExpression>
    <QSet> <QTimer> <QUrl> <QVariant>)

# Gives a target Qt Widgets, the include root and the precompiled headers.
function(kz_use_qt target)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC Qt5::Widgets)
    target_precompile_headers(${target} REUSE_FROM kz_precompiled)
endfunction()

# The headers and sources in and below a folder.
function(kz_glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.h" "${folder}/*.cpp")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# kz_add_layer(<name> [USES <layer>...] [LINKS <library>...] [EXCEPT <subfolder>...])
# Makes the static library kz_<name> from all sources of the calling folder but a main.cpp and the excepted subfolders.
function(kz_add_layer name)
    cmake_parse_arguments(arg "" "" "USES;LINKS;EXCEPT" ${ARGN})
    kz_glob_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    foreach(subfolder IN LISTS arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${name}/${subfolder}/")
    endforeach()
    add_library(kz_${name} STATIC ${sources})
    kz_use_qt(kz_${name})

    # AUTOMOC runs again only when a file that it already knows changes, and so would miss a class in a new one.
    if(NOT "${sources}" STREQUAL "${KZ_SOURCES_OF_${name}}")
        set(KZ_SOURCES_OF_${name} "${sources}" CACHE INTERNAL "")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/kz_${name}_autogen/timestamp")
    endif()

    set(closure ${name})
    foreach(used IN LISTS arg_USES)
        if(NOT TARGET kz_${used})
            message(FATAL_ERROR "The layer ${name} cannot use ${used}, which is not below it")
        endif()
        target_link_libraries(kz_${name} PUBLIC kz_${used})
        get_target_property(below kz_${used} KZ_LAYER_CLOSURE)
        list(APPEND closure ${below})
    endforeach()
    list(REMOVE_DUPLICATES closure)
    set_target_properties(kz_${name} PROPERTIES KZ_LAYER_CLOSURE "${closure}")
    target_link_libraries(kz_${name} PUBLIC ${arg_LINKS})
endfunction()

function(kz_add_layers)
    file(GLOB lists CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/*/CMakeLists.txt")
    foreach(layer IN LISTS KZ_LAYERS)
        if("${PROJECT_SOURCE_DIR}/src/${layer}/CMakeLists.txt" IN_LIST lists)
            add_subdirectory(src/${layer})
        endif()
    endforeach()
endfunction()

function(kz_add_tools)
    file(GLOB lists CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        get_filename_component(folder "${list}" DIRECTORY)
        add_subdirectory("${folder}")
    endforeach()
endfunction()
