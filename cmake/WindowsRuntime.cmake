# What a Windows program on Qt needs beside it at run time, for the panel's installation and
# for the tests built on Qt, which find it copied beside them.

# Where Qt for Windows keeps its DLLs (`bin_var`) and its plugins' root (`prefix_var`).
function(dravent_qt_windows_folders bin_var prefix_var)
  get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
  get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
  get_filename_component(qt_prefix ${qt_bin} DIRECTORY)
  set(${bin_var} ${qt_bin} PARENT_SCOPE)
  set(${prefix_var} ${qt_prefix} PARENT_SCOPE)
endfunction()

# The MinGW runtime libraries the program and Qt link (libstdc++, libgcc, winpthread): sets
# `out_var` to their paths.
function(dravent_mingw_runtime_dlls out_var)
  set(found)
  foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
      # libwinpthread lives with the MinGW libraries, not the compiler's.
      find_file(runtime_path_found ${runtime} PATHS /usr/x86_64-w64-mingw32/lib NO_CACHE)
      set(runtime_path ${runtime_path_found})
    endif()
    if(NOT runtime_path)
      message(FATAL_ERROR "cannot find the MinGW runtime ${runtime}")
    endif()
    list(APPEND found ${runtime_path})
  endforeach()
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()
