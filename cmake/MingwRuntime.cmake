# The MinGW runtime libraries the program and Qt link (libstdc++, libgcc, winpthread): sets
# `out_var` to their paths. The panel ships them beside dravent.exe; the tests built on Qt find
# them beside the test programs.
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
