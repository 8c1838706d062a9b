# The game: its components (Scripts/, Whale/), its scenes (scenes/) and the executable.
file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/Scripts/*.cpp ${CMAKE_SOURCE_DIR}/Whale/*.cpp
  ${CMAKE_SOURCE_DIR}/AdsScripts/*.cpp ${CMAKE_SOURCE_DIR}/scenes/*.cpp
  ${CMAKE_SOURCE_DIR}/assets/*.cpp)
whale_library(whale_game
  SOURCES ${game_sources}
  DEPS whale_app whale_tween whale_physics whale_nav whale_audio whale_render whale_ui whale_ads
       whale_android whale_window)

add_executable(whale platform/app/Main.cpp)
target_link_libraries(whale PRIVATE whale_game whale_app)
whale_warnings(whale)

include(${CMAKE_SOURCE_DIR}/media.cmake)
