# Every target of the project compiles with the same strict warning set; a warning fails the build.
add_library(pelliwig_warnings INTERFACE)
target_compile_options(pelliwig_warnings INTERFACE -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Werror)
