get_filename_component(CORVELLE_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# corvelle_version_resource(TARGET MAJOR MINOR BUILD REVISION): gives the
# Windows executable TARGET the program's resources: its icon, a version
# resource of that file version and the application manifest. The caller
# enables the RC language.
function(corvelle_version_resource target major minor build revision)
    set(VERSION_MAJOR ${major})
    set(VERSION_MINOR ${minor})
    set(VERSION_BUILD ${build})
    set(VERSION_REVISION ${revision})
    set(VERSION_TEXT "${major}.${minor}.${build}.${revision}")
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
    set(RESOURCE_ICON ${CORVELLE_SOURCE_ROOT}/resources/images/main_icon.ico)
    set(RESOURCE_MANIFEST ${folder}/corvelle.manifest)
    configure_file(${CORVELLE_SOURCE_ROOT}/app/corvelle.manifest.in ${RESOURCE_MANIFEST} @ONLY)
    configure_file(${CORVELLE_SOURCE_ROOT}/app/corvelle.rc.in ${folder}/corvelle.rc @ONLY)
    # The resource compiler reports no dependencies on the files it embeds.
    set_source_files_properties(${folder}/corvelle.rc PROPERTIES
        OBJECT_DEPENDS "${RESOURCE_ICON};${RESOURCE_MANIFEST}")
    target_sources(${target} PRIVATE ${folder}/corvelle.rc)
endfunction()
