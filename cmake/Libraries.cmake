# The third-party libraries, all from Debian packages.

find_package(PkgConfig REQUIRED)
foreach(package SDL2 glm OpenAL SQLite3 nlohmann_json fmt spdlog CLI11)
  find_package(${package} REQUIRED)
endforeach()
pkg_check_modules(ENGINE_MODULES REQUIRED IMPORTED_TARGET glesv2 bullet sndfile freetype2 cairo librsvg-2.0 libpng)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(vantrel_engine_libraries INTERFACE)
target_include_directories(vantrel_engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(vantrel_engine_libraries INTERFACE
  PkgConfig::ENGINE_MODULES SDL2::SDL2 OpenAL::OpenAL SQLite::SQLite3 nlohmann_json::nlohmann_json
  spdlog::spdlog Recast Detour DetourCrowd)
