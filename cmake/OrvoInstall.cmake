# Where `cmake --install` puts the plug-ins and the data tree. Hosts on Linux look for
# VST3 bundles in ~/.vst3 and VST 2.4 libraries in ~/.vst; the data tree lives under the
# XDG data folder (whose rules ignore a relative XDG_DATA_HOME), and on Windows under the
# common application-data folder, as the plug-in looks for it.
if(WIN32)
    file(TO_CMAKE_PATH "$ENV{ProgramData}" orvo_default_data_home)
elseif("$ENV{XDG_DATA_HOME}" MATCHES "^/")
    set(orvo_default_data_home "$ENV{XDG_DATA_HOME}")
else()
    set(orvo_default_data_home "$ENV{HOME}/.local/share")
endif()

set(ORVO_VST3_INSTALL_DIR "$ENV{HOME}/.vst3" CACHE PATH "Folder the VST3 bundle is installed into")
set(ORVO_VST2_INSTALL_DIR "$ENV{HOME}/.vst" CACHE PATH "Folder the VST 2.4 library is installed into")
set(ORVO_APPDATA_INSTALL_DIR "${orvo_default_data_home}/Brennholt/Orvo" CACHE PATH
    "The product's app-data tree (factory presets, asset archive)")
