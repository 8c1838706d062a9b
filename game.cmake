# The game: its components (Scripts/, Whale/), its scenes (scenes/) and the executable.
file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/Scripts/*.cpp ${CMAKE_SOURCE_DIR}/Whale/*.cpp
  ${CMAKE_SOURCE_DIR}/AdsScripts/*.cpp ${CMAKE_SOURCE_DIR}/scenes/*.cpp)
whale_library(whale_game SOURCES ${game_sources} DEPS whale_app)

add_executable(whale platform/app/Main.cpp)
target_link_libraries(whale PRIVATE whale_game whale_app)
whale_warnings(whale)
