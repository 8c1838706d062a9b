# The scene benchmark is a plain program: it loads, runs and draws every screen around the
# levels and prints figures, and runs the game itself for its first main-menu frame.
add_executable(scene_bench ${CMAKE_CURRENT_SOURCE_DIR}/SceneBench.cpp)
target_link_libraries(scene_bench PRIVATE whale_game)
target_compile_definitions(scene_bench PRIVATE WHALE_GAME_BINARY="$<TARGET_FILE:whale>")
add_dependencies(scene_bench whale)
whale_warnings(scene_bench)
