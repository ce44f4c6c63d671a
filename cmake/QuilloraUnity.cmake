# Unity builds of the libraries. Their sources are small (one class each) and most of the time
# spent on each goes to what every source repeats: loading the precompiled headers and compiling
# the same Qt templates and inline functions again. Compiled in batches, one translation unit per
# batch, a library builds in a sixth (optimised) to a third (sanitized) of the processor time.
#
# In a batch the sources share one scope: a helper in an anonymous namespace is seen by the
# sources after it. Such helpers get names of their own in each source (two with one name and
# different parameters would otherwise overload each other without a word from the compiler).
# Turn the option off to build each source alone, e.g. for quick rebuilds of one file.
option(QUILLORA_UNITY "Compile each library's sources in batches" ON)

# quillora_unity(<target>)
function(quillora_unity target)
  if(QUILLORA_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()
