# Our own code compiles without warnings; third-party headers come in as system headers.
# Warnings stop the build only where we ask for it (CI and the debug/asan/fuzz presets): someone
# building a release or a package with another compiler should get a program, not a failure over
# a warning that compiler invented.
option(QUORVIN_WARNINGS_AS_ERRORS "Treat compiler warnings in our own code as errors" OFF)

function(project_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(QUORVIN_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
