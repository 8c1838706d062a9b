# The ads benchmark is a plain program: it prints the per-frame cost of the ad object.
add_executable(ads_bench ${CMAKE_CURRENT_SOURCE_DIR}/AdsBench.cpp)
target_link_libraries(ads_bench PRIVATE whale_game)
whale_warnings(ads_bench)
