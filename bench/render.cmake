# A level-like scene drawn at 1280 x 720 on Mesa's llvmpipe through SDL's offscreen driver.
whale_bench(render_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/RenderBench.cpp DEPS whale_render)
