# Where `cmake --install` puts the plug-ins and the data tree. Hosts on Linux look for VST3
# bundles in ~/.vst3 and VST 2.4 libraries in ~/.vst; the plug-in looks for its data tree
# under the XDG data folder (whose rules ignore a relative XDG_DATA_HOME), and on Windows
# under the common application-data folder. The plug-in reads its environment when it runs,
# so the install reads the same environment when it runs, not the one the build was
# configured in. A folder set here at configure time wins over the environment.
set(ORVO_VST3_INSTALL_DIR "" CACHE PATH
    "Folder the VST3 bundle is installed into (empty: ~/.vst3 when the install runs)")
set(ORVO_VST2_INSTALL_DIR "" CACHE PATH
    "Folder the VST 2.4 library is installed into (empty: ~/.vst when the install runs)")
set(ORVO_APPDATA_INSTALL_DIR "" CACHE PATH
    "The product's app-data tree (empty: Brennholt/Orvo under the data folder when the install runs)")

set(ORVO_INSTALL_FOLDER_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/OrvoInstallFolder.cmake")

# The install-time code that sets `ORVO_INSTALL_FOLDER` to the folder of `kind` (VST3, VST2
# or APPDATA), for install(CODE) snippets to use.
function(orvo_install_folder_code kind outputVariable)
    if(WIN32)
        set(targetSystem Windows)
    else()
        set(targetSystem Unix)
    endif()

    set(${outputVariable}
        "set(ORVO_FOLDER_KIND ${kind})
set(ORVO_CONFIGURED_FOLDER \"${ORVO_${kind}_INSTALL_DIR}\")
set(ORVO_TARGET_SYSTEM ${targetSystem})
include(\"${ORVO_INSTALL_FOLDER_SCRIPT}\")"
        PARENT_SCOPE)
endfunction()

# Installs FILES (of install TYPE FILE, PROGRAM or DIRECTORY) into SUBFOLDER of the folder of
# `kind`, resolved when the install runs (file(INSTALL) puts DESTDIR before it itself).
function(orvo_install_into kind)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TYPE;SUBFOLDER;COMPONENT" "FILES")
    orvo_install_folder_code(${kind} folderCode)

    set(quotedFiles "")
    foreach(file IN LISTS arg_FILES)
        string(APPEND quotedFiles " \"${file}\"")
    endforeach()

    if(arg_COMPONENT)
        set(component COMPONENT ${arg_COMPONENT})
    endif()

    install(CODE "${folderCode}
file(INSTALL DESTINATION \"\${ORVO_INSTALL_FOLDER}${arg_SUBFOLDER}\"
    TYPE ${arg_TYPE} USE_SOURCE_PERMISSIONS FILES${quotedFiles})"
        ${component})
endfunction()
