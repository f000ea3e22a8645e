include(GNUInstallDirs)

# The game looks for its data beside the program, and then in ../share/quarnel.
foreach(folder lang pic update)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_BINARY_DIR}/${folder} SYMBOLIC)
    install(DIRECTORY ${folder} DESTINATION share/quarnel)
endforeach()
install(FILES cmake/quarnel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES embedded/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME quarnel.png)

# quarnel_embed(<library> <folder>)
# Compiles every file of the folder into the library, under its name less the extension.
function(quarnel_embed library folder)
    file(GLOB files CONFIGURE_DEPENDS ${folder}/*)
    set(definitions "")
    set(entries "")
    foreach(file ${files})
        cmake_path(GET file STEM symbol)
        cmake_path(GET file EXTENSION LAST_ONLY extension)
        set(picture false)
        if(extension MATCHES "^\\.(png|jpg)$")
            set(picture true)
        endif()
        string(APPEND definitions "EMBED(${symbol}, \"${file}\")\n")
        string(APPEND entries
               "        {\"${symbol}\", {embedded_${symbol}, embedded_${symbol}_end}, ${picture}},\n")
        # The compiler never sees inside the files, so their hashes tell caches when one has changed.
        file(MD5 ${file} hash)
        string(APPEND definitions "static_assert(true, \"${hash}\");\n")
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded_files.cpp.in embedded_files.cpp @ONLY)
    target_sources(${library} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/embedded_files.cpp)
endfunction()
