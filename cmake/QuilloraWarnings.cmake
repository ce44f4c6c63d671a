# Strict warnings for our own targets; Qt and other system headers are included
# as system headers, so their warnings do not show.
function(quillora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  if(QUILLORA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
