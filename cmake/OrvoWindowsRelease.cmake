# The Windows release archive, made by `cmake --build <cross build> --target orvo_windows_release`
# (scripts/build-windows.sh does this): Orvo-<version>-win64.zip in the build folder.
if(NOT WIN32)
    return()
endif()

get_target_property(orvo_vst3_bundle Orvo_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
set(orvo_release_archive "${PROJECT_BINARY_DIR}/Orvo-${PROJECT_VERSION}-win64.zip")

add_custom_target(orvo_windows_release
    COMMAND "${PROJECT_SOURCE_DIR}/scripts/package-windows.sh"
            "${orvo_release_archive}"
            "${orvo_vst3_bundle}"
            "$<TARGET_FILE:Orvo_VST>"
            "${PROJECT_BINARY_DIR}/appdata"
            "${PROJECT_SOURCE_DIR}/resources/windows/INSTALL.txt"
            "${PROJECT_VERSION}"
            "${CMAKE_STRIP}"
    BYPRODUCTS "${orvo_release_archive}"
    COMMENT "Packing Orvo-${PROJECT_VERSION}-win64.zip"
    VERBATIM)
add_dependencies(orvo_windows_release Orvo_VST3 Orvo_VST orvo_appdata)
