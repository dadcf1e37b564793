# The language and floating-point settings of every build of the project's code, the host tools'
# of a cross build too, so that both draw the same bytes.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
# Every product and sum is rounded to double on its own: no fused multiply-add.
add_compile_options(-ffp-contract=off)
