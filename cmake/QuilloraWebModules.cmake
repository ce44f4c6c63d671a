# The web libraries (libquillora-web, libquillora-editor-web) are loaded at run time, not linked:
# a program, test or benchmark that may show web content needs them built beside the others.
function(quillora_needs_web_modules target)
  foreach(module quillora-web quillora-editor-web)
    if(TARGET ${module})
      add_dependencies(${target} ${module})
    endif()
  endforeach()
endfunction()
