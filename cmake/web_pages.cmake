# The two forms of the page, linked from the same objects into ROTOLAMENTO_WEB_OUT:
#   rotolamento.html                               one file, script and WebAssembly inside;
#   index.html + rotolamento.js + rotolamento.wasm   for a web server.
set(web_dir ${PROJECT_SOURCE_DIR}/src/hosts/web)
# The QR code of a series' result, drawn by Debian's node-qrcode-generator, bundled into the page.
# (A plain path: the toolchain's search looks only inside its own system root.)
set(QRCODE_JS /usr/share/javascript/qrcode-generator/qrcode.js)
if(NOT EXISTS ${QRCODE_JS})
  message(FATAL_ERROR "${QRCODE_JS} of node-qrcode-generator is missing: make web-deps installs it")
endif()
set(web_link_options
  -sASYNCIFY -sASYNCIFY_IMPORTS=['rotolamento_sleep'] -sASYNCIFY_STACK_SIZE=65536
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_RUNTIME_METHODS=['stringToUTF8','UTF8ToString','lengthBytesUTF8']
  --js-library ${web_dir}/web_host.js
  # SHELL: keeps each --pre-js whole: CMake would otherwise drop a repeated one.
  # page.js makes its picture fitting and speaker from the two before it; the language menu
  # comes right after it, to take the page's texts before the other parts.
  "SHELL:--pre-js ${web_dir}/page_fit.js" "SHELL:--pre-js ${web_dir}/page_speaker.js"
  "SHELL:--pre-js ${web_dir}/page.js" "SHELL:--pre-js ${web_dir}/page_language.js"
  "SHELL:--pre-js ${web_dir}/page_time.js" "SHELL:--pre-js ${web_dir}/page_setup.js"
  "SHELL:--pre-js ${web_dir}/page_exercise.js" "SHELL:--pre-js ${web_dir}/page_aids.js"
  # A learning platform's run-time around the page, the result code's QR code, the class's table.
  "SHELL:--pre-js ${web_dir}/page_scorm.js" "SHELL:--pre-js ${QRCODE_JS}"
  "SHELL:--pre-js ${web_dir}/page_result_code.js" "SHELL:--pre-js ${web_dir}/page_results.js")
set(web_link_depends ${web_dir}/web_host.js ${web_dir}/page_fit.js ${web_dir}/page_speaker.js ${web_dir}/page.js
    ${web_dir}/page_language.js ${web_dir}/page_time.js ${web_dir}/page_setup.js ${web_dir}/page_exercise.js
    ${web_dir}/page_aids.js ${web_dir}/page_scorm.js ${QRCODE_JS} ${web_dir}/page_result_code.js
    ${web_dir}/page_results.js ${web_dir}/shell.html)

add_executable(rotolamento_page shell/web_main.cpp)
target_link_libraries(rotolamento_page PRIVATE shell host_web project_warnings)
target_link_options(rotolamento_page PRIVATE ${web_link_options})
set_target_properties(rotolamento_page PROPERTIES OUTPUT_NAME rotolamento SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${ROTOLAMENTO_WEB_OUT} LINK_DEPENDS "${web_link_depends}")

add_executable(rotolamento_single_page shell/web_main.cpp)
target_link_libraries(rotolamento_single_page PRIVATE shell host_web project_warnings)
target_link_options(rotolamento_single_page PRIVATE ${web_link_options} -sSINGLE_FILE=1 -sMINIFY_HTML=0
                    --shell-file ${web_dir}/shell.html)
# Linked apart: the linker writes a rotolamento.wasm of its own beside the page, then deletes it.
set_target_properties(rotolamento_single_page PROPERTIES OUTPUT_NAME rotolamento SUFFIX ".html"
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/single_file
                      LINK_DEPENDS "${web_link_depends}")
add_custom_command(TARGET rotolamento_single_page POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:rotolamento_single_page> ${ROTOLAMENTO_WEB_OUT}/)

# The server form's page: the same page loading the script beside it.
add_custom_command(
  OUTPUT ${ROTOLAMENTO_WEB_OUT}/index.html
  COMMAND ${CMAKE_COMMAND} -DSHELL=${web_dir}/shell.html -DOUT=${ROTOLAMENTO_WEB_OUT}/index.html
          -P ${PROJECT_SOURCE_DIR}/cmake/web_index.cmake
  DEPENDS ${web_dir}/shell.html ${PROJECT_SOURCE_DIR}/cmake/web_index.cmake
  COMMENT "Writing index.html")
add_custom_target(web_index ALL DEPENDS ${ROTOLAMENTO_WEB_OUT}/index.html)
