# Run at every build: writes OUTPUT with RIR10_COMMIT, the short commit of the
# sources when SOURCE_DIR is the top of a git checkout, else empty (a source
# archive, or git missing). A commit given as COMMIT wins (package builds from
# an archive). The file is rewritten only when its text changes, so a build at
# the same commit compiles nothing again.
set(commit "${COMMIT}")
if(commit STREQUAL "")
  find_program(GIT git)
  if(GIT)
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --show-toplevel --short=7 HEAD
                    OUTPUT_VARIABLE out ERROR_QUIET RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(rc EQUAL 0)
      string(REPLACE "\n" ";" out "${out}")
      list(GET out 0 top)
      list(GET out 1 head)
      # Only this tree's own history counts, not that of a checkout around it.
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${SOURCE_DIR}" src)
      if(top STREQUAL src)
        set(commit "${head}")
      endif()
    endif()
  endif()
endif()
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "#define RIR10_COMMIT \"${commit}\"\n")
