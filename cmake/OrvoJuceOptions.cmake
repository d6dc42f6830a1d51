# The JUCE configuration every target of ours that compiles JUCE modules shares.
set(ORVO_JUCE_DEFINITIONS
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_USE_MP3AUDIOFORMAT=0
    JUCE_USE_LAME_AUDIO_FORMAT=0
    JUCE_USE_WINDOWS_MEDIA_FORMAT=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1)

# Hands a JUCE target's compile definitions and include paths on to a consumer that
# links it as a static library (tests, tools, bench).
function(orvo_use_juce_target_settings consumer juceTarget)
    target_compile_definitions(${consumer} PRIVATE
        $<TARGET_PROPERTY:${juceTarget},COMPILE_DEFINITIONS>)
    target_include_directories(${consumer} PRIVATE
        $<TARGET_PROPERTY:${juceTarget},INCLUDE_DIRECTORIES>)
endfunction()
