# The game: its components (Scripts/, Whale/), its scenes (scenes/) and the executable.
file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/Scripts/*.cpp ${CMAKE_SOURCE_DIR}/Whale/*.cpp
  ${CMAKE_SOURCE_DIR}/AdsScripts/*.cpp ${CMAKE_SOURCE_DIR}/scenes/*.cpp
  ${CMAKE_SOURCE_DIR}/assets/*.cpp)
set(game_engine_libs whale_app)
foreach(lib whale_tween whale_physics whale_nav whale_audio whale_render whale_ui whale_window)
  if(TARGET ${lib})
    list(APPEND game_engine_libs ${lib})
  endif()
endforeach()
whale_library(whale_game SOURCES ${game_sources} DEPS ${game_engine_libs})

add_executable(whale platform/app/Main.cpp)
target_link_libraries(whale PRIVATE whale_game whale_app)
whale_warnings(whale)
