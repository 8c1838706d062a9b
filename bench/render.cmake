# A level-like scene drawn at 1280 x 720 on Mesa's llvmpipe through SDL's offscreen driver.
find_package(PkgConfig REQUIRED)
pkg_check_modules(RENDER_BENCH_EPOXY REQUIRED IMPORTED_TARGET epoxy)
whale_bench(render_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/RenderBench.cpp
  DEPS whale_render PkgConfig::RENDER_BENCH_EPOXY)
