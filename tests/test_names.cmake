# Lists the suite's test names twice and fails if the two lists differ or if
# a name carries a parameter's printed value ("GetParam() = ..."): names that
# change from one listing to the next break `ctest -R` and CTest's timings.
# Usage: cmake -DCTEST=<ctest> -DBUILD_DIR=<build tree> -P test_names.cmake

function(list_names out)
  execute_process(COMMAND ${CTEST} -N --test-dir ${BUILD_DIR}
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest -N failed (${status}):\n${errors}")
  endif()
  # Only the lines that name a test; the totals and the paths stay out.
  string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" names "${listing}")
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

list_names(first)
list_names(second)
list(LENGTH first count)
if(count EQUAL 0)
  message(FATAL_ERROR "ctest -N listed no tests in ${BUILD_DIR}")
endif()

set(failed FALSE)
foreach(name IN LISTS first)
  if(name MATCHES "GetParam\\(\\)")
    message(SEND_ERROR "a name carries the parameter's value: ${name}")
    set(failed TRUE)
  endif()
endforeach()
if(NOT first STREQUAL second)
  set(only_first ${first})
  set(only_second ${second})
  list(REMOVE_ITEM only_first ${second})
  list(REMOVE_ITEM only_second ${first})
  string(REPLACE ";" "\n  " only_first "${only_first}")
  string(REPLACE ";" "\n  " only_second "${only_second}")
  message(SEND_ERROR "the second listing differs from the first.\n"
                     "Only in the first:\n  ${only_first}\nOnly in the second:\n  ${only_second}")
  set(failed TRUE)
endif()
if(NOT failed)
  message(STATUS "${count} test names, the same in both listings")
endif()
