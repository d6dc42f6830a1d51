# Where `cmake --install` puts the plug-ins and the data tree. Hosts on Linux look for
# VST3 bundles in ~/.vst3; the data tree lives under the XDG data folder.
if(DEFINED ENV{XDG_DATA_HOME} AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
    set(orvo_default_data_home "$ENV{XDG_DATA_HOME}")
else()
    set(orvo_default_data_home "$ENV{HOME}/.local/share")
endif()

set(ORVO_VST3_INSTALL_DIR "$ENV{HOME}/.vst3" CACHE PATH "Folder the VST3 bundle is installed into")
set(ORVO_APPDATA_INSTALL_DIR "${orvo_default_data_home}/Brennholt/Orvo" CACHE PATH
    "The product's app-data tree (factory presets, asset archive)")
