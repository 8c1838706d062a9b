# The game window's event pump; included by this folder's CMakeLists.txt when present.
find_package(SDL2 REQUIRED)
whale_library(whale_window
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EventPump.cpp
  DEPS whale_render whale_input
  PRIVATE_DEPS SDL2::SDL2)
