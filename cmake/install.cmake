# The program looks for its content beside itself, so the two share a folder and bin/ holds only a relative link.
set(game_folder lib/anvil-arena)
set(packed "${CMAKE_BINARY_DIR}/content")

install(TARGETS anvil-arena RUNTIME DESTINATION ${game_folder})
install(DIRECTORY "${packed}" DESTINATION ${game_folder} MESSAGE_NEVER)
install(FILES "${packed}/icon.png" DESTINATION share/icons/hicolor/256x256/apps RENAME anvil-arena.png)
install(FILES "${packed}/fonts/LICENSE.txt" DESTINATION share/doc/anvil-arena RENAME font-licence.txt)

set(link "${CMAKE_BINARY_DIR}/install/anvil-arena")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/install")
file(CREATE_LINK ../${game_folder}/anvil-arena "${link}" SYMBOLIC)
install(FILES "${link}" DESTINATION bin)

# The desktop's PATH may not include the prefix, so the entry spells it out. It is only known once the install runs.
set(entry "${CMAKE_BINARY_DIR}/install/anvil-arena.desktop")
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}/\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/anvil-arena.desktop.in\" \"${entry}\" @ONLY)")
install(FILES "${entry}" DESTINATION share/applications)
