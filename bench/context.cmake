# A lost GL context in the main menu and in a level: the first frame on the new context.
add_executable(context_bench ${CMAKE_CURRENT_SOURCE_DIR}/ContextBench.cpp)
target_link_libraries(context_bench PRIVATE whale_game)
whale_warnings(context_bench)
