# What keeps the edit-build-test loop short, each used only where it is
# installed: ccache as the compiler launcher and lld as the linker. Ninja is
# chosen by scripts/build.sh, which picks the generator.

# ccache: a second build of the same sources (the other build folder, a fresh
# clone, a branch switched back) compiles nothing. Precompiled headers need the
# sloppiness below, or every file that uses one misses the cache.
find_program(CORVALEN_CCACHE ccache)
if(CORVALEN_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      ${CORVALEN_CCACHE})
endif()

# lld links the test programs several times faster than GNU ld.
find_program(CORVALEN_LLD ld.lld)
if(CORVALEN_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld CORVALEN_HAS_LLD)
  if(CORVALEN_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
