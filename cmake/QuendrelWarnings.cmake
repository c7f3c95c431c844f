# Every target of ours compiles with the same warnings, and none may be left.
function(quendrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror=return-type)
endfunction()
