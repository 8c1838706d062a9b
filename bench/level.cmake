# The level benchmark is a plain program: it plays whole levels with the bot and prints figures,
# beside a bare OpenGL ES probe drawn in the same process, and runs the game itself for its
# memory and start-up figures.
find_package(PkgConfig REQUIRED)
pkg_check_modules(BENCH_EPOXY REQUIRED IMPORTED_TARGET epoxy)
add_executable(level_bench ${CMAKE_CURRENT_SOURCE_DIR}/LevelBench.cpp
                           ${CMAKE_CURRENT_SOURCE_DIR}/BareProbe.cpp)
target_link_libraries(level_bench PRIVATE whale_game PkgConfig::BENCH_EPOXY)
target_compile_definitions(level_bench PRIVATE
  WHALE_SCRIPTS_DIR="${CMAKE_SOURCE_DIR}/tests/automation/scripts"
  WHALE_GAME_BINARY="$<TARGET_FILE:whale>")
add_dependencies(level_bench whale)
whale_warnings(level_bench)
