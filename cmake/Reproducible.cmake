# Two builds of one commit in different folders give the same bytes: paths
# in debug information and in __FILE__ are written relative to the source
# tree, and to "build/" for generated sources (the build folder may lie
# inside the source tree; GCC applies the last map that matches).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${PROJECT_BINARY_DIR}/=build/)
