# Test, run with cmake -P: the natives that LIBRARY exports are exactly those that the JNI
# headers in JNI_DIR declare, less the ones LEFT_OUT names, and LEFT_OUT names nothing that
# is not declared. Variables: NM, LIBRARY, JNI_DIR, LEFT_OUT.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/LeftOut.cmake)

sjni_declared_natives(${JNI_DIR} declared)
sjni_apply_left_out(${LEFT_OUT} "${declared}" left expected stale)

execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm could not read the library (${status})")
endif()
string(REGEX MATCHALL "[ \t]Java_org_Strova_sjni_[A-Za-z0-9_]+" exported "${symbols}")
list(TRANSFORM exported STRIP)
list(REMOVE_DUPLICATES exported)

set(missing ${expected})
set(extra ${exported})
if(exported)
  list(REMOVE_ITEM missing ${exported})
endif()
if(expected)
  list(REMOVE_ITEM extra ${expected})
endif()

list(LENGTH declared declared_count)
list(LENGTH left left_count)
list(LENGTH exported exported_count)
message(STATUS "${declared_count} natives declared, ${left_count} left out, ${exported_count} exported")
set(failures "")
foreach(name ${missing})
  list(APPEND failures "declared but not exported: ${name}")
endforeach()
foreach(name ${extra})
  if(name IN_LIST left)
    list(APPEND failures "left out but exported: ${name}")
  else()
    list(APPEND failures "exported but declared by no Java class: ${name}")
  endif()
endforeach()
foreach(pattern ${stale})
  list(APPEND failures "the left-out list names no declared native: ${pattern}")
endforeach()
if(failures)
  # One line each, unwrapped, so that a reader (or a test of this check) can match them.
  foreach(failure ${failures})
    message("${failure}")
  endforeach()
  list(LENGTH failures failure_count)
  message(FATAL_ERROR "${failure_count} export mismatches")
endif()
