# Warnings, sanitizers, and the tools that make rebuilding quick where they are installed.

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -g1)
# g++ 12 raises these two inside the standard library's own string and vector code.
add_compile_options(-Wno-restrict -Wno-stringop-overflow)

if(VANTREL_SANITIZE)
  add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  # Unloading nothing, so that the leak checker can read the stacks of the graphics drivers' allocations.
  # Exported, so that the libraries loaded at run time call it too.
  add_library(vantrel_keep_libraries_loaded OBJECT ${PROJECT_SOURCE_DIR}/tools/sanitize/KeepLibrariesLoaded.cpp)
  # Left uninstrumented, since the baker links it too and has no sanitizers.
  target_compile_options(vantrel_keep_libraries_loaded PRIVATE -fno-sanitize=all)
  link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:vantrel_keep_libraries_loaded>)
  add_link_options(-Wl,--export-dynamic-symbol=dlclose)
else()
  add_compile_options(-O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
