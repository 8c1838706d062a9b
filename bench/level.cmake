# The level benchmark is a plain program: it plays whole levels with the bot and prints figures.
add_executable(level_bench ${CMAKE_CURRENT_SOURCE_DIR}/LevelBench.cpp)
target_link_libraries(level_bench PRIVATE whale_game)
target_compile_definitions(level_bench PRIVATE
  WHALE_SCRIPTS_DIR="${CMAKE_SOURCE_DIR}/tests/automation/scripts")
whale_warnings(level_bench)
