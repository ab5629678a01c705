# Our own code compiles without warnings; third-party headers come in as system headers.
function(project_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
