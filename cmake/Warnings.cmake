# Every target of the project compiles with the same strict warning set; a warning fails the build.
add_library(pelliwig_warnings INTERFACE)
target_compile_options(pelliwig_warnings INTERFACE -Wall -Wextra -Wnon-virtual-dtor -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(pelliwig_warnings INTERFACE -Wshadow=local)
else()
  # clang (the fuzz build): the same checks; clang's -Wall also flags a scene's init(...) hiding
  # the engine's init(), which is how every kit class and scene is written on purpose.
  target_compile_options(pelliwig_warnings INTERFACE -Wshadow-uncaptured-local -Wno-overloaded-virtual)
endif()
