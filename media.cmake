# Generated media: the free-mode preview's pictures, rendered by the game from the free-mode
# level into the build tree's streaming-assets folder (next to the executable; never into git).
# They are rendered again whenever the game or the script changes.
set(WHALE_STREAMING_ASSETS ${CMAKE_BINARY_DIR}/StreamingAssets)
set(WHALE_FREE_MODE_FRAMES 20)
set(free_mode_frames)
foreach(i RANGE 1 ${WHALE_FREE_MODE_FRAMES})
  list(APPEND free_mode_frames ${WHALE_STREAMING_ASSETS}/FreeMode/frame${i}.png)
endforeach()
add_custom_command(
  OUTPUT ${free_mode_frames}
  COMMAND ${CMAKE_COMMAND} -DWHALE=$<TARGET_FILE:whale>
          -DSCRIPT=${CMAKE_SOURCE_DIR}/tools/FreeModeFrames.txt
          -DOUT=${WHALE_STREAMING_ASSETS}/FreeMode -DCOUNT=${WHALE_FREE_MODE_FRAMES}
          -P ${CMAKE_SOURCE_DIR}/tools/RenderFrames.cmake
  DEPENDS whale ${CMAKE_SOURCE_DIR}/tools/FreeModeFrames.txt
          ${CMAKE_SOURCE_DIR}/tools/RenderFrames.cmake
  COMMENT "Rendering the free-mode preview (${WHALE_FREE_MODE_FRAMES} pictures)"
  VERBATIM)
add_custom_target(free_mode_frames ALL DEPENDS ${free_mode_frames})
# The preview plays as many pictures as are rendered.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/scenes/FreeModePreview.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS WHALE_FREE_MODE_FRAMES=${WHALE_FREE_MODE_FRAMES})
