# The fish benchmark is a plain program: level 10 played with more and more prey fish, and the
# update's milliseconds a frame printed for each count.
add_executable(fish_bench ${CMAKE_CURRENT_SOURCE_DIR}/FishBench.cpp)
target_link_libraries(fish_bench PRIVATE whale_game)
whale_warnings(fish_bench)
