# Where `cmake --install` puts the plug-ins and the data tree. Hosts on Linux look for VST3
# bundles in ~/.vst3 and VST 2.4 libraries in ~/.vst; the plug-in looks for its data tree
# under the XDG data folder (whose rules ignore a relative XDG_DATA_HOME), and on Windows
# under the common application-data folder. The plug-in reads its environment when it runs,
# so the install reads the same environment when it runs, not the one the build was
# configured in. A folder the user sets here at configure time wins over the environment.
set(orvo_vst3_install_help "Folder the VST3 bundle is installed into (empty: ~/.vst3 when the install runs)")
set(orvo_vst2_install_help "Folder the VST 2.4 library is installed into (empty: ~/.vst when the install runs)")
set(orvo_appdata_install_help
    "The product's app-data tree (empty: Brennholt/Orvo under the data folder when the install runs)")

# A build folder configured when these folders were still fixed at configure time holds the
# folder that configure computed from its own environment, under that configure's help text.
# The user did not choose it, so it is dropped here and resolved when the install runs. A folder
# the user gave keeps working: given on this configure's command line, it differs from the value
# the cache file still holds; given to the earlier configure with its type, it has CMake's own
# help text; given otherwise, it does not end as the computed one did. Either way the entry takes
# today's help text, so the choice is made once.
function(orvo_forget_computed_install_dir kind earlierHelp computedEnding help)
    set(variable ORVO_${kind}_INSTALL_DIR)
    get_property(entryHelp CACHE ${variable} PROPERTY HELPSTRING)

    if(NOT entryHelp STREQUAL earlierHelp)
        return()
    endif()

    set(value "$CACHE{${variable}}")
    set(savedValue "")

    if(EXISTS "${CMAKE_BINARY_DIR}/CMakeCache.txt")
        file(STRINGS "${CMAKE_BINARY_DIR}/CMakeCache.txt" savedEntry REGEX "^${variable}:[A-Z]+=")
        string(REGEX REPLACE "^${variable}:[A-Z]+=" "" savedValue "${savedEntry}")
    endif()

    if(value STREQUAL savedValue AND value MATCHES "${computedEnding}$")
        message(STATUS "${variable}: ${value} was filled in by an earlier configure; "
                       "the folder is now found when the install runs")
        set(value "")
    endif()

    set(${variable} "${value}" CACHE PATH "${help}" FORCE)
endfunction()

orvo_forget_computed_install_dir(VST3 "Folder the VST3 bundle is installed into"
    "/\\.vst3" "${orvo_vst3_install_help}")
orvo_forget_computed_install_dir(VST2 "Folder the VST 2.4 library is installed into"
    "/\\.vst" "${orvo_vst2_install_help}")
orvo_forget_computed_install_dir(APPDATA "The product's app-data tree (factory presets, asset archive)"
    "/Brennholt/Orvo" "${orvo_appdata_install_help}")

set(ORVO_VST3_INSTALL_DIR "" CACHE PATH "${orvo_vst3_install_help}")
set(ORVO_VST2_INSTALL_DIR "" CACHE PATH "${orvo_vst2_install_help}")
set(ORVO_APPDATA_INSTALL_DIR "" CACHE PATH "${orvo_appdata_install_help}")

# The install component of each kind of folder: the plug-ins go with the default component, the
# data tree on its own so that it can be installed alone.
set(ORVO_VST3_INSTALL_COMPONENT Unspecified)
set(ORVO_VST2_INSTALL_COMPONENT Unspecified)
set(ORVO_APPDATA_INSTALL_COMPONENT appdata)

# Every folder the install needs is found before it puts the first file anywhere, so a folder
# that cannot be found stops the install before it has done half its work. This rule comes
# before those of the subfolders, which run in the order they are declared.
if(WIN32)
    set(orvo_target_system Windows)
else()
    set(orvo_target_system Unix)
endif()

set(orvo_resolve_code "set(ORVO_TARGET_SYSTEM ${orvo_target_system})\n")
foreach(kind IN ITEMS VST3 VST2 APPDATA)
    string(APPEND orvo_resolve_code
        "set(ORVO_${kind}_CONFIGURED_FOLDER \"${ORVO_${kind}_INSTALL_DIR}\")\n"
        "set(ORVO_${kind}_COMPONENT \"${ORVO_${kind}_INSTALL_COMPONENT}\")\n")
endforeach()
install(CODE "${orvo_resolve_code}include(\"${CMAKE_CURRENT_LIST_DIR}/OrvoInstallFolder.cmake\")"
    ALL_COMPONENTS)

# Install-time code that stops the install when the folder of a kind was not found first, for
# the rules that use ORVO_<kind>_INSTALL_FOLDER.
foreach(kind IN ITEMS VST3 VST2 APPDATA)
    set(ORVO_${kind}_INSTALL_FOLDER_CHECK "if(NOT ORVO_${kind}_INSTALL_FOLDER)
    message(FATAL_ERROR \"the ${kind} install folder was not found before the install\")
endif()")
endforeach()

# Installs FILES (of install TYPE FILE, PROGRAM or DIRECTORY) into SUBFOLDER of the folder of
# `kind` (VST3, VST2 or APPDATA), found when the install runs (file(INSTALL) puts DESTDIR before
# it itself), with the component of that kind.
function(orvo_install_into kind)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TYPE;SUBFOLDER" "FILES")

    set(quotedFiles "")
    foreach(file IN LISTS arg_FILES)
        string(APPEND quotedFiles " \"${file}\"")
    endforeach()

    install(CODE "${ORVO_${kind}_INSTALL_FOLDER_CHECK}
file(INSTALL DESTINATION \"\${ORVO_${kind}_INSTALL_FOLDER}${arg_SUBFOLDER}\"
    TYPE ${arg_TYPE} USE_SOURCE_PERMISSIONS FILES${quotedFiles})"
        COMPONENT ${ORVO_${kind}_INSTALL_COMPONENT})
endfunction()

