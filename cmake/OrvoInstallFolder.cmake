# Run by `cmake --install`: sets ORVO_INSTALL_FOLDER to the folder of ORVO_FOLDER_KIND
# (VST3, VST2 or APPDATA): the one set at configure time (ORVO_CONFIGURED_FOLDER) or else
# the one this install's environment gives, where the plug-in of the same user looks.
if(ORVO_CONFIGURED_FOLDER)
    set(ORVO_INSTALL_FOLDER "${ORVO_CONFIGURED_FOLDER}")
    return()
endif()

if(ORVO_FOLDER_KIND STREQUAL "APPDATA" AND ORVO_TARGET_SYSTEM STREQUAL "Windows")
    if("$ENV{ProgramData}" STREQUAL "")
        message(FATAL_ERROR "ProgramData is not set: give ORVO_APPDATA_INSTALL_DIR at configure time")
    endif()
    file(TO_CMAKE_PATH "$ENV{ProgramData}/Brennholt/Orvo" ORVO_INSTALL_FOLDER)
    return()
endif()

if(ORVO_FOLDER_KIND STREQUAL "APPDATA" AND "$ENV{XDG_DATA_HOME}" MATCHES "^/")
    set(ORVO_INSTALL_FOLDER "$ENV{XDG_DATA_HOME}/Brennholt/Orvo")
    return()
endif()

if(NOT "$ENV{HOME}" MATCHES "^/")
    message(FATAL_ERROR "HOME is not an absolute folder: give ORVO_${ORVO_FOLDER_KIND}_INSTALL_DIR "
                        "at configure time")
endif()

if(ORVO_FOLDER_KIND STREQUAL "VST3")
    set(ORVO_INSTALL_FOLDER "$ENV{HOME}/.vst3")
elseif(ORVO_FOLDER_KIND STREQUAL "VST2")
    set(ORVO_INSTALL_FOLDER "$ENV{HOME}/.vst")
elseif(ORVO_FOLDER_KIND STREQUAL "APPDATA")
    set(ORVO_INSTALL_FOLDER "$ENV{HOME}/.local/share/Brennholt/Orvo")
else()
    message(FATAL_ERROR "unknown install folder ${ORVO_FOLDER_KIND}")
endif()
