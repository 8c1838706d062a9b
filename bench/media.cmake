# The media benchmark is a plain program: the frame player's cost while it loads, the menu's
# scenery drawn merged and apart, and (with --shots DIR) pictures of both for a look.
add_executable(media_bench ${CMAKE_CURRENT_SOURCE_DIR}/MediaBench.cpp)
target_link_libraries(media_bench PRIVATE whale_game)
target_compile_definitions(media_bench PRIVATE
  WHALE_STREAMING_ASSETS="${CMAKE_BINARY_DIR}/StreamingAssets")
add_dependencies(media_bench free_mode_frames)
whale_warnings(media_bench)
