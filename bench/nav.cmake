whale_bench(nav_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/NavBench.cpp DEPS whale_nav)
