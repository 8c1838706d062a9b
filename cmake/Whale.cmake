# Build helpers shared by every module: our own code is compiled with -Wall -Wextra (and, for
# developers and CI, warnings as errors); the repository root is the include root
# ("platform/core/GameObject.h").

if(WHALE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(whale_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${WHALE_WERROR}>:-Werror>)
endfunction()

# whale_library(NAME SOURCES a.cpp b.cpp DEPS public-dep ... PRIVATE_DEPS private-dep ...)
function(whale_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  whale_warnings(${name})
endfunction()
