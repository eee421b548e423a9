# Builds for the safety gates (tools/safety-gates.sh):
#   VOKTA_SANITIZE  our targets under AddressSanitizer and UndefinedBehaviorSanitizer
#   VOKTA_FUZZ      libFuzzer targets over every parser of outside input (clang only)
option(VOKTA_SANITIZE "Build our targets with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VOKTA_FUZZ "Build the libFuzzer targets in tests/fuzz (needs clang)" OFF)

set(VOKTA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
# The sanitizer build of the whole suite leaves out two checks of every
# pointer access, which cost it a quarter of its compile time: a null
# access faults, and AddressSanitizer reports the fault with its stack; an
# unaligned one is looked for where bytes from outside are read, by the
# fuzz targets, which keep both.
set(VOKTA_SUITE_SANITIZER_FLAGS ${VOKTA_SANITIZER_FLAGS} -fno-sanitize=null,alignment)

if(VOKTA_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VOKTA_FUZZ needs clang++ (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

# Clang cannot store literals as CP932 (it only knows UTF-8), so a fuzz build
# keeps them UTF-8. The fuzzed parsers look at ASCII bytes only; their CP932
# literals are messages, and the corpus replays under g++ check those builds.
if(VOKTA_FUZZ)
  set(VOKTA_EXEC_CHARSET "")
else()
  set(VOKTA_EXEC_CHARSET -fexec-charset=CP932)
endif()

# Instruments target: sanitizers for VOKTA_SANITIZE; for VOKTA_FUZZ also the
# coverage libFuzzer steers by (the fuzz targets link libFuzzer themselves).
function(vokta_sanitize target)
  if(VOKTA_FUZZ)
    target_compile_options(${target} PRIVATE ${VOKTA_SANITIZER_FLAGS} -fsanitize=fuzzer-no-link)
    target_link_options(${target} PRIVATE ${VOKTA_SANITIZER_FLAGS})
  elseif(VOKTA_SANITIZE)
    target_compile_options(${target} PRIVATE ${VOKTA_SUITE_SANITIZER_FLAGS})
    target_link_options(${target} PRIVATE ${VOKTA_SUITE_SANITIZER_FLAGS})
  endif()
endfunction()
