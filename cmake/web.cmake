# The browser build's share of the root project: native build-time tools through a build of
# their own (the compiler here makes WebAssembly, not programs this machine can run), and
# the flags every object of the page is compiled with.
include(ExternalProject)

set(ROTOLAMENTO_NATIVE_CXX "c++" CACHE STRING "Native C++ compiler for the build-time tools")
set(ROTOLAMENTO_WEB_OUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the pages go")

set(native_tools_dir ${PROJECT_BINARY_DIR}/native-tools)
ExternalProject_Add(native_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${native_tools_dir}
  CMAKE_ARGS -DROTOLAMENTO_TOOLS_ONLY=ON -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${ROTOLAMENTO_NATIVE_CXX}
  BUILD_BYPRODUCTS ${native_tools_dir}/tools/fontgen
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)

set(FONT_DATA_CPP ${PROJECT_BINARY_DIR}/generated/font_data.cpp)
add_custom_command(
  OUTPUT ${FONT_DATA_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
  COMMAND ${native_tools_dir}/tools/fontgen ${ROTOLAMENTO_CONSOLE_FONT} ${ROTOLAMENTO_HERSHEY_DIR}/rowmant.jhf
          ${ROTOLAMENTO_HERSHEY_DIR}/rowmans.jhf ${FONT_DATA_CPP}
  DEPENDS native_tools ${native_tools_dir}/tools/fontgen ${ROTOLAMENTO_CONSOLE_FONT} ${ROTOLAMENTO_HERSHEY_DIR}/rowmant.jhf
          ${ROTOLAMENTO_HERSHEY_DIR}/rowmans.jhf
  COMMENT "Converting the fonts")
add_custom_target(font_data DEPENDS ${FONT_DATA_CPP})

# Clearing and copying pages as single memory.fill and memory.copy instructions: without
# them every memset is a byte loop and a frame costs half as much again.
add_compile_options(-mbulk-memory)
add_link_options(-mbulk-memory)
# ProgramEnd is thrown from any wait up to the program's entry, and waits unwind through Asyncify.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
