# Run by `cmake --install` before it installs any file: sets ORVO_<kind>_INSTALL_FOLDER for each
# kind (VST3, VST2, APPDATA) whose component (ORVO_<kind>_COMPONENT) this install installs, to
# the folder set at configure time (ORVO_<kind>_CONFIGURED_FOLDER) or else to the one this
# install's environment gives, where the plug-in of the same user looks. A folder that cannot
# be found stops the install here, while nothing is installed yet.

# The home folder as the plug-in finds it: HOME, or the account entry of the user when HOME is
# not set at all.
function(orvo_find_home_folder kind outputVariable)
    if(DEFINED ENV{HOME})
        if(NOT "$ENV{HOME}" MATCHES "^/")
            message(FATAL_ERROR "HOME is not an absolute folder: nothing installed. Give "
                                "ORVO_${kind}_INSTALL_DIR at configure time")
        endif()

        set(${outputVariable} "$ENV{HOME}" PARENT_SCOPE)
        return()
    endif()

    execute_process(COMMAND id -u
        OUTPUT_VARIABLE userId RESULT_VARIABLE idResult
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)

    if(idResult EQUAL 0)
        execute_process(COMMAND getent passwd "${userId}"
            OUTPUT_VARIABLE account RESULT_VARIABLE getentResult ERROR_QUIET)
    endif()

    # name:password:uid:gid:comment:home:shell
    if(NOT getentResult EQUAL 0 OR NOT account MATCHES "^[^:\n]*:[^:\n]*:[^:\n]*:[^:\n]*:[^:\n]*:(/[^:\n]*):")
        message(FATAL_ERROR "HOME is not set and the user's account entry gives no home folder: "
                            "nothing installed. Set HOME, or give ORVO_${kind}_INSTALL_DIR at configure time")
    endif()

    set(${outputVariable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(orvo_find_install_folder kind outputVariable)
    if(ORVO_${kind}_CONFIGURED_FOLDER)
        set(${outputVariable} "${ORVO_${kind}_CONFIGURED_FOLDER}" PARENT_SCOPE)
        return()
    endif()

    if(kind STREQUAL "APPDATA" AND ORVO_TARGET_SYSTEM STREQUAL "Windows")
        if("$ENV{ProgramData}" STREQUAL "")
            message(FATAL_ERROR "ProgramData is not set: nothing installed. Give "
                                "ORVO_APPDATA_INSTALL_DIR at configure time")
        endif()
        file(TO_CMAKE_PATH "$ENV{ProgramData}/Brennholt/Orvo" folder)
        set(${outputVariable} "${folder}" PARENT_SCOPE)
        return()
    endif()

    if(kind STREQUAL "APPDATA" AND "$ENV{XDG_DATA_HOME}" MATCHES "^/")
        set(${outputVariable} "$ENV{XDG_DATA_HOME}/Brennholt/Orvo" PARENT_SCOPE)
        return()
    endif()

    orvo_find_home_folder(${kind} home)

    if(kind STREQUAL "VST3")
        set(${outputVariable} "${home}/.vst3" PARENT_SCOPE)
    elseif(kind STREQUAL "VST2")
        set(${outputVariable} "${home}/.vst" PARENT_SCOPE)
    elseif(kind STREQUAL "APPDATA")
        set(${outputVariable} "${home}/.local/share/Brennholt/Orvo" PARENT_SCOPE)
    else()
        message(FATAL_ERROR "unknown install folder ${kind}")
    endif()
endfunction()

foreach(kind IN ITEMS VST3 VST2 APPDATA)
    if(NOT CMAKE_INSTALL_COMPONENT OR CMAKE_INSTALL_COMPONENT STREQUAL "${ORVO_${kind}_COMPONENT}")
        orvo_find_install_folder(${kind} ORVO_${kind}_INSTALL_FOLDER)
    endif()
endforeach()
