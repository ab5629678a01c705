# Start-up to the first painted frame, each program measured as a whole process (StartupBench.cpp).
# The first program of the list is the baseline that the others are compared with; a program joins
# with one "name=$<TARGET_FILE:target>" line and its target in add_dependencies.
if(QUORVIN_BUILD_GUI)
    add_executable(minimal_window MinimalWindow.cpp)
    target_link_libraries(minimal_window PRIVATE platform_test_hooks Qt6::Widgets)
    project_warnings(minimal_window)

    set(startup_programs
        "minimal_window=$<TARGET_FILE:minimal_window>"
        "quorvin=$<TARGET_FILE:quorvin>"
        "tessaly=$<TARGET_FILE:tessaly>"
    )
    list(JOIN startup_programs "|" startup_programs)
    add_executable(startup_bench StartupBench.cpp)
    target_link_libraries(startup_bench PRIVATE benchmark::benchmark)
    target_compile_definitions(startup_bench PRIVATE "STARTUP_PROGRAMS=\"${startup_programs}\"")
    add_dependencies(startup_bench minimal_window quorvin tessaly)
    project_warnings(startup_bench)
endif()
