# Warnings for the project's own code. JUCE's module sources compile inside the
# same targets, so the flags go on our source files rather than on whole targets.
set(ORVO_WARNING_FLAGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wconversion -Wno-sign-conversion)

# Warnings for a target made only of our own code.
function(orvo_enable_warnings target)
    target_compile_options(${target} PRIVATE ${ORVO_WARNING_FLAGS})
endfunction()

# Adds our own sources to a target that also compiles JUCE's modules, with warnings on
# for those files only.
function(orvo_add_sources target)
    set(files)
    foreach(file IN LISTS ARGN)
        get_filename_component(path "${file}" ABSOLUTE)
        list(APPEND files "${path}")
    endforeach()
    target_sources(${target} PRIVATE ${files})
    set_source_files_properties(${files} TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_OPTIONS "${ORVO_WARNING_FLAGS}")
endfunction()
