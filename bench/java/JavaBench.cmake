# The Java benchmarks: one virtual machine times loads through the Java binding against the
# same loads made by C++ in native methods of a small library of their own. The jar and the
# library are built by default; `bench_java_property` runs the property load,
# `bench_java_fragment` the box load and the vector records.
include(UseJava)

set(BENCH_JAVA_OUT ${CMAKE_CURRENT_BINARY_DIR}/java)
# Where sjni/CMakeLists.txt writes the binding jar.
set(BENCH_SJNI_JAR ${PROJECT_BINARY_DIR}/sjni/sjni.jar)

set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -encoding UTF-8 -Xlint:all)
add_jar(bench_java_property_jar
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/PropertyLoadBench.java ${CMAKE_CURRENT_LIST_DIR}/FragmentBench.java
        INCLUDE_JARS ${BENCH_SJNI_JAR}
        OUTPUT_DIR ${BENCH_JAVA_OUT}
        GENERATE_NATIVE_HEADERS bench_java_property_jni DESTINATION ${BENCH_JAVA_OUT}/jni)
add_dependencies(bench_java_property_jar sjni_java)
get_target_property(BENCH_JAVA_JAR bench_java_property_jar JAR_FILE)

add_library(sjnibench SHARED ${CMAKE_CURRENT_LIST_DIR}/sjni_bench.cpp)
target_link_libraries(sjnibench PRIVATE bench_java_property_jni JNI::JNI StrovaClassifier Strova3)
# The library's own copy of Strova3 stays inside it: libsjni.so, loaded into the same
# process, carries another.
target_link_options(sjnibench PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)

add_custom_target(bench_java_property
  # A heap of fixed size, touched at start, keeps the machine's growing of it out of the
  # arrays that Value() makes.
  COMMAND ${Java_JAVA_EXECUTABLE} -Xms1g -Xmx1g -XX:+AlwaysPreTouch
          -Djava.library.path=$<TARGET_FILE_DIR:sjni>:$<TARGET_FILE_DIR:sjnibench>
          -cp ${BENCH_SJNI_JAR}:${BENCH_JAVA_JAR} org.Strova.bench.PropertyLoadBench
  DEPENDS bench_java_property_jar sjnibench sjni
  COMMENT "Timing the property load through the Java binding against C++"
  USES_TERMINAL
  VERBATIM)

add_custom_target(bench_java_fragment
  COMMAND ${Java_JAVA_EXECUTABLE} -Xms1g -Xmx1g -XX:+AlwaysPreTouch
          -Djava.library.path=$<TARGET_FILE_DIR:sjni>:$<TARGET_FILE_DIR:sjnibench>
          -cp ${BENCH_SJNI_JAR}:${BENCH_JAVA_JAR} org.Strova.bench.FragmentBench
  DEPENDS bench_java_property_jar sjnibench sjni
  COMMENT "Timing the box load and the vector records through the Java binding"
  USES_TERMINAL
  VERBATIM)
