# The game: its state (GameState/), its components (Scripts/, Whale/, AdsScripts/), its scenes
# (scenes/), its generated content (assets/), its adapters for the automation (automation/) and
# the executable.
file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/Scripts/*.cpp ${CMAKE_SOURCE_DIR}/Whale/*.cpp
  ${CMAKE_SOURCE_DIR}/AdsScripts/*.cpp ${CMAKE_SOURCE_DIR}/scenes/*.cpp
  ${CMAKE_SOURCE_DIR}/GameState/*.cpp ${CMAKE_SOURCE_DIR}/automation/*.cpp
  ${CMAKE_SOURCE_DIR}/assets/*.cpp)
whale_library(whale_game
  SOURCES ${game_sources}
  DEPS whale_app whale_tween whale_physics whale_nav whale_audio whale_render whale_ui whale_ads
       whale_android whale_window)

add_executable(whale platform/app/Main.cpp)
target_link_libraries(whale PRIVATE whale_game whale_app)
whale_warnings(whale)

include(${CMAKE_SOURCE_DIR}/media.cmake)
