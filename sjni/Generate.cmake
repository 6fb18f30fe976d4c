# Build step of the Java layer, run with cmake -P: runs the generator over the library's
# headers and its validator variant over the validator's, into the same package, compiles the
# Java classes they write (making their JNI headers), packs the jar and writes the linker's
# version script from the declared natives and left_out.txt.
#
# Variables: QUILLON, HEADER_DIR, QUILLONC, VALIDATOR_HEADER_DIR, BASE_CLASS_DIR,
# JAVA_TOOLS_DIR, JAVAC, JAR, GEN_DIR, CLASSES_DIR, JNI_DIR, JAR_FILE, LEFT_OUT, VERSION_SCRIPT.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/LeftOut.cmake)

set(java_dir ${GEN_DIR}/org/Strova/sjni)
set(wrapper ${GEN_DIR}/sjniStrova.cpp)
set(validator_wrapper ${GEN_DIR}/cjniStrova.cpp)

# A failed step leaves none of the outputs behind, so the next build runs the step again
# instead of taking a fresh wrapper for a finished run.
function(fail text)
  file(REMOVE ${wrapper} ${validator_wrapper} ${JAR_FILE} ${VERSION_SCRIPT})
  message(FATAL_ERROR "${text}")
endfunction()
file(REMOVE ${wrapper} ${validator_wrapper} ${JAR_FILE} ${VERSION_SCRIPT})

# Start clean, so that the classes of a header that is gone do not linger. The generator
# creates no directories.
file(REMOVE_RECURSE ${GEN_DIR}/org ${CLASSES_DIR} ${JNI_DIR})
file(MAKE_DIRECTORY ${java_dir} ${CLASSES_DIR} ${JNI_DIR})

execute_process(
  COMMAND ${QUILLON} ${HEADER_DIR} ${GEN_DIR} ${BASE_CLASS_DIR} ${JAVA_TOOLS_DIR} ${GEN_DIR}/Quillon.log
  OUTPUT_FILE ${GEN_DIR}/Quillon.out
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(READ ${GEN_DIR}/Quillon.out console)
  fail("${console}Quillon failed (${status})")
endif()

# The validator's classes go into the same package, before the one javac step. Its batch,
# cjhClasses.bat, is written for the build system's shell and not run here.
execute_process(
  COMMAND ${QUILLONC} ${VALIDATOR_HEADER_DIR} ${GEN_DIR} ${BASE_CLASS_DIR} ${JAVA_TOOLS_DIR} ${GEN_DIR}/QuillonC.log
  OUTPUT_FILE ${GEN_DIR}/QuillonC.out
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(READ ${GEN_DIR}/QuillonC.out console)
  fail("${console}QuillonC failed (${status})")
endif()

file(GLOB sources ${java_dir}/*.java)
if(NOT sources)
  fail("Quillon wrote no Java sources to ${java_dir}")
endif()
set(arguments "")
foreach(source ${sources})
  string(APPEND arguments "\"${source}\"\n")
endforeach()
file(WRITE ${GEN_DIR}/javac.sources "${arguments}")
execute_process(
  COMMAND ${JAVAC} --release 17 -encoding UTF-8 -d ${CLASSES_DIR} -h ${JNI_DIR} @${GEN_DIR}/javac.sources
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("javac failed on the generated classes (${status})")
endif()

# javac writes no header for a class without native methods; the wrapper includes one per
# class all the same, so such a class gets an empty one.
file(STRINGS ${wrapper} includes REGEX "^#include \"org_Strova_sjni_[A-Za-z0-9_]+\\.h\"")
file(STRINGS ${validator_wrapper} validator_includes REGEX "^#include \"org_Strova_sjni_[A-Za-z0-9_]+\\.h\"")
list(APPEND includes ${validator_includes})
foreach(line ${includes})
  string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
  if(NOT EXISTS ${JNI_DIR}/${header})
    file(WRITE ${JNI_DIR}/${header} "/* This class declares no native methods. */\n#include <jni.h>\n")
  endif()
endforeach()

set(jar_temporary ${JAR_FILE}.making)
file(REMOVE ${jar_temporary})
execute_process(COMMAND ${JAR} cf ${jar_temporary} -C ${CLASSES_DIR} . RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("jar failed (${status})")
endif()
file(RENAME ${jar_temporary} ${JAR_FILE})

# Exact names only: a local wildcard would tie with the global one.
sjni_declared_natives(${JNI_DIR} declared)
sjni_apply_left_out(${LEFT_OUT} "${declared}" left kept stale)
set(script "{\n  global:\n    Java_org_Strova_sjni_*;\n  local:\n")
foreach(name ${left})
  string(APPEND script "    ${name};\n")
endforeach()
string(APPEND script "    *;\n};\n")
file(WRITE ${VERSION_SCRIPT} "${script}")
