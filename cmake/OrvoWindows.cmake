# Settings of the Windows build (MinGW-w64, cross-compiled on Debian; see
# cmake/toolchains/mingw-w64-x86_64.cmake and scripts/build-windows.sh).
if(NOT (WIN32 AND MINGW))
    return()
endif()

# Static libraries only: an import library found in their place would make the plug-ins
# need one more DLL beside them.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)

# Debian's JUCE is built to use the system's zlib, libpng and libjpeg instead of the
# copies JUCE bundles. zlib comes from Debian's libz-mingw-w64-dev, the other two from
# scripts/build-windows-image-libraries.sh, which builds them into this folder.
set(ORVO_WINDOWS_IMAGE_LIBRARIES_DIR "${PROJECT_BINARY_DIR}/image-libraries/prefix" CACHE PATH
    "Prefix holding libpng and libjpeg built for Windows")
list(APPEND CMAKE_FIND_ROOT_PATH "${ORVO_WINDOWS_IMAGE_LIBRARIES_DIR}")

find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
target_link_libraries(juce_core INTERFACE ZLIB::ZLIB)
target_link_libraries(juce_graphics INTERFACE PNG::PNG JPEG::JPEG)

# JUCE's module sources and the embedded data make object files with more sections than
# the default COFF format holds.
add_compile_options(-Wa,-mbig-obj)

# The test programs run under Wine, which shows the build machine's root folder as drive
# Z:; paths compiled into them are prefixed with it.
set(ORVO_TARGET_PATH_PREFIX "Z:")
