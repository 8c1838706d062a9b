whale_bench(prefs_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PrefsBench.cpp DEPS whale_prefs)
