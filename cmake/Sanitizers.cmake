# The undefined-behaviour set of the compilers leaves float-to-integer overflow out; the game
# converts touch and layout floats to integers, so that check is asked for by name.
set(PELLIWIG_SANITIZERS address,undefined,float-cast-overflow)

if(PELLIWIG_SANITIZE)
  add_compile_options(-fsanitize=${PELLIWIG_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${PELLIWIG_SANITIZERS})
endif()

# The fuzz build: every object is instrumented for libFuzzer's coverage feedback and the
# sanitizers; only the fuzz targets link libFuzzer's driver (see fuzz/).
if(PELLIWIG_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PELLIWIG_FUZZ needs clang (configure with CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,${PELLIWIG_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${PELLIWIG_SANITIZERS})
endif()
