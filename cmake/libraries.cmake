find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer glesv2 bullet freetype2 libunibreak imgui stb sqlite3 libcurl libcrypto zlib)
pkg_check_modules(PACKER_LIBRARIES REQUIRED IMPORTED_TARGET
    yaml-cpp librsvg-2.0 vorbisenc vorbis ogg harfbuzz-subset harfbuzz fontconfig)

# Recast comes without a pkg-config file.
add_library(recast INTERFACE)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(recast SYSTEM INTERFACE "${RECAST_INCLUDE_DIR}")
foreach(part Recast Detour)
    find_library(${part}_LIBRARY ${part} REQUIRED)
    target_link_libraries(recast INTERFACE "${${part}_LIBRARY}")
endforeach()
