# Generators of product data (the impulse responses, the factory presets, the asset archive)
# are programs the build runs, so they must always be built for the build machine.
#
# A native build compiles them as usual. A cross build (Windows) compiles none of them: it
# runs those of a native build folder of the same sources, ORVO_HOST_BUILD_DIR. Before each
# use it asks that folder to bring the program up to date and copies it into its own
# host-tools/ folder, so a change to a generator reaches the cross build's data, and
# cleaning the cross build never deletes anything in the native one.
#
# A generator is hooked in with one line in tools/CMakeLists.txt, in place of
# add_subdirectory(<folder>):
#
#     orvo_add_host_tools(<folder> <executable target>...)
#
# Custom commands anywhere in the project then name the program by its target as usual
# (COMMAND orvo_room_generator ... DEPENDS orvo_room_generator); in a cross build the name
# stands for the native program. Whatever else <folder> defines (libraries the tests link)
# exists only in the native build.

set(ORVO_HOST_BUILD_DIR "${PROJECT_SOURCE_DIR}/build" CACHE PATH
    "Native build folder whose data generators a cross build runs")

function(orvo_add_host_tools folder)
    if(NOT CMAKE_CROSSCOMPILING)
        add_subdirectory(${folder})
        foreach(tool IN LISTS ARGN)
            # Tells a cross build where this build puts the program.
            file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/host-tools/${tool}.txt" CONTENT "$<TARGET_FILE:${tool}>")
        endforeach()
        return()
    endif()

    # The copies below are found by Ninja as the outputs of the update steps; other
    # generators would need target-level dependencies that these steps cannot express.
    if(NOT CMAKE_GENERATOR MATCHES "Ninja")
        message(FATAL_ERROR "A cross build runs the native data generators and needs the Ninja generator")
    endif()

    foreach(tool IN LISTS ARGN)
        set(record "${ORVO_HOST_BUILD_DIR}/host-tools/${tool}.txt")
        if(NOT EXISTS "${record}")
            message(FATAL_ERROR
                "${record} is missing: configure the native build in ORVO_HOST_BUILD_DIR "
                "(${ORVO_HOST_BUILD_DIR}) first, e.g. with scripts/configure.sh")
        endif()
        file(READ "${record}" nativeProgram)
        set(copy "${PROJECT_BINARY_DIR}/host-tools/${tool}")

        # Two builds running in one native folder at once would race, so the update
        # steps run one after another.
        add_custom_target(orvo_update_${tool}
            COMMAND "${CMAKE_COMMAND}" --build "${ORVO_HOST_BUILD_DIR}" --target ${tool}
            COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${nativeProgram}" "${copy}"
            BYPRODUCTS "${copy}"
            COMMENT "Updating the native ${tool}"
            VERBATIM)
        get_property(previous GLOBAL PROPERTY ORVO_LAST_HOST_TOOL_UPDATE)
        if(previous)
            add_dependencies(orvo_update_${tool} ${previous})
        endif()
        set_property(GLOBAL PROPERTY ORVO_LAST_HOST_TOOL_UPDATE orvo_update_${tool})

        add_executable(${tool} IMPORTED GLOBAL)
        set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION "${copy}")
    endforeach()
endfunction()
