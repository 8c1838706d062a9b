# The scene benchmark is a plain program: it loads, runs and draws every screen around the
# levels and prints figures.
add_executable(scene_bench ${CMAKE_CURRENT_SOURCE_DIR}/SceneBench.cpp)
target_link_libraries(scene_bench PRIVATE whale_game)
whale_warnings(scene_bench)
