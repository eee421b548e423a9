# Debian's hardening for release builds of our targets: position independent
# executables, stack protector, fortified libc calls, full RELRO, and stack
# clash and control-flow protection where the compiler has them. Sanitizer
# and fuzz builds go without: their runtimes do the checking there.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

if(NOT VOKTA_SANITIZE AND NOT VOKTA_FUZZ AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(VOKTA_HARDENED ON)
else()
  set(VOKTA_HARDENED OFF)
endif()

if(VOKTA_HARDENED AND NOT WIN32)
  check_pie_supported(LANGUAGES CXX)
  # A position independent executable's relative relocations, packed
  # (DT_RELR, binutils 2.38 and glibc 2.36): otherwise a table of some 50 KB
  # that each start pages in.
  include(CheckLinkerFlag)
  check_linker_flag(CXX -Wl,-z,pack-relative-relocs VOKTA_HAS_PACKED_RELOCATIONS)
endif()
if(VOKTA_HARDENED)
  # _FORTIFY_SOURCE needs optimisation, which every release build type has.
  set(VOKTA_HARDENING_COMPILE_FLAGS -fstack-protector-strong -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "VOKTA_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
      list(APPEND VOKTA_HARDENING_COMPILE_FLAGS ${flag})
    endif()
  endforeach()
endif()

# Windows images have no PIE or RELRO: they are made relocatable for address
# space layout randomisation and marked for data execution prevention, and
# bear no link time, so that two builds of one commit are the same. The
# stack protector's and fortified calls' runtime is mingw's libssp, which the
# compiler driver links when it is told of the stack protector.
function(vokta_harden target)
  if(VOKTA_HARDENED)
    target_compile_options(${target} PRIVATE ${VOKTA_HARDENING_COMPILE_FLAGS})
    if(WIN32)
      target_link_options(${target} PRIVATE -fstack-protector-strong -Wl,--dynamicbase,--nxcompat,--no-insert-timestamp)
    else()
      set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
      target_link_options(${target} PRIVATE -Wl,-z,relro,-z,now
                          $<$<BOOL:${VOKTA_HAS_PACKED_RELOCATIONS}>:-Wl,-z,pack-relative-relocs>)
    endif()
  endif()
endfunction()
