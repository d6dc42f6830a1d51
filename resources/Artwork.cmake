# The product's pictures, drawn at build time by tools/artwork (they are build products, never
# committed): the editor's images, which go into the asset archive under the names the plug-in
# requests, and the preset browser's images, which are embedded in the plug-in with its two fonts.
set(orvo_artwork_folder "${CMAKE_CURRENT_BINARY_DIR}/artwork")
set(orvo_artwork_fonts "${CMAKE_CURRENT_SOURCE_DIR}/appdata/assets/RobotoCondensed-Regular.ttf"
    "${CMAKE_CURRENT_SOURCE_DIR}/browser/fonts/Overpass-Regular.ttf"
    "${CMAKE_CURRENT_SOURCE_DIR}/browser/fonts/Overpass-SemiBold.ttf")

# Archive entry names; each is drawn to artwork/archive/<name>.
set(orvo_archive_image_names
    base.png
    BigGreyKnob.png MediumYellowKnob.png MediumGreyKnob.png SmallYellowKnob.png SmallGreyKnob.png
    Tick.png icn_omni.png icn_cardioid.png
    checkbox_on.png checkbox_off.png On.png Off.png Lock.png Unlock.png
    presets/btn_presets_left_default.png presets/btn_presets_left_down.png
    presets/btn_presets_left_disabled.png presets/btn_presets_right_default.png
    presets/btn_presets_right_down.png presets/btn_presets_right_disabled.png)
foreach(colour black white)
    foreach(note 4 8d 8 16d 16 32)
        list(APPEND orvo_archive_image_names "notepicker/note_${note}_${colour}.png")
    endforeach()
endforeach()

# The browser's images; the embedded resource of browser/<name>.png is PresetBrowserData::<name>_png.
set(orvo_browser_image_names
    frame_top frame_left frame_right frame_bottom
    frame_top_left frame_top_right frame_bottom_left frame_bottom_right frame_centre
    label_category label_preset label_preset_name
    trash_normal trash_pressed
    panel_save_as_normal panel_save_as_pressed
    panel_save_normal panel_save_pressed panel_save_disabled
    panel_load_normal panel_load_pressed
    panel_export_normal panel_export_pressed
    cancel_normal cancel_pressed
    save_as_save_normal save_as_save_pressed save_as_save_disabled
    overwrite_normal overwrite_pressed
    delete_normal delete_pressed)

set(orvo_artwork_paths)
set(orvo_archive_image_files)
foreach(name IN LISTS orvo_archive_image_names)
    list(APPEND orvo_artwork_paths "archive/${name}")
    list(APPEND orvo_archive_image_files "${orvo_artwork_folder}/archive/${name}")
endforeach()

set(orvo_browser_image_files)
foreach(name IN LISTS orvo_browser_image_names)
    list(APPEND orvo_artwork_paths "browser/${name}.png")
    list(APPEND orvo_browser_image_files "${orvo_artwork_folder}/browser/${name}.png")
endforeach()

# Review pictures drawn beside them, for people only (neither packed nor installed): every picture
# at display size with stills of the editor and the browser, and the editor still at full size.
set(orvo_artwork_review_files "${orvo_artwork_folder}/contact-sheet.png" "${orvo_artwork_folder}/editor-mockup.png")

# The generator checks the paths against its own catalogue and fails on any difference.
add_custom_command(OUTPUT ${orvo_archive_image_files} ${orvo_browser_image_files} ${orvo_artwork_review_files}
    COMMAND orvo_artwork ${orvo_artwork_fonts} "${orvo_artwork_folder}" ${orvo_artwork_paths}
    DEPENDS orvo_artwork ${orvo_artwork_fonts}
    COMMENT "Drawing the artwork"
    VERBATIM)
add_custom_target(orvo_artwork_images
    DEPENDS ${orvo_archive_image_files} ${orvo_browser_image_files} ${orvo_artwork_review_files})

# As for the impulse responses: juce_add_binary_data needs its inputs when CMake runs.
foreach(file IN LISTS orvo_browser_image_files)
    if(NOT EXISTS "${file}")
        get_filename_component(folder "${file}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        file(TOUCH "${file}")
    endif()
endforeach()

juce_add_binary_data(orvo_browser_resources
    HEADER_NAME PresetBrowserData.h
    NAMESPACE PresetBrowserData
    SOURCES ${orvo_browser_image_files}
            "${CMAKE_CURRENT_SOURCE_DIR}/browser/fonts/Overpass-Regular.ttf"
            "${CMAKE_CURRENT_SOURCE_DIR}/browser/fonts/Overpass-SemiBold.ttf")
add_custom_command(
    OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_orvo_browser_resources/JuceLibraryCode/BinaryData1.cpp"
    APPEND
    DEPENDS ${orvo_browser_image_files})
