# Start-up to the first painted frame, each program measured as a whole process (StartupBench.cpp).
# The first program of the list is the baseline that the others are compared with; a program joins
# with one "name=$<TARGET_FILE:target>" line and its target in add_dependencies.
if(QUORVIN_BUILD_GUI)
    add_executable(minimal_window MinimalWindow.cpp)
    target_link_libraries(minimal_window PRIVATE platform_test_hooks Qt6::Widgets)
    project_warnings(minimal_window)

    # Each program's yardstick: a plain Qt form of the same controls, "plain_<program>".
    add_executable(plain_quorvin PlainForm.cpp)
    add_executable(plain_tessaly PlainForm.cpp)
    target_compile_definitions(plain_tessaly PRIVATE PLAIN_TESSALY_FORM)
    foreach(plain plain_quorvin plain_tessaly)
        target_link_libraries(${plain} PRIVATE platform_test_hooks Qt6::Widgets)
        project_warnings(${plain})
    endforeach()

    set(startup_programs
        "minimal_window=$<TARGET_FILE:minimal_window>"
        "plain_quorvin=$<TARGET_FILE:plain_quorvin>"
        "quorvin=$<TARGET_FILE:quorvin>"
        "plain_tessaly=$<TARGET_FILE:plain_tessaly>"
        "tessaly=$<TARGET_FILE:tessaly>"
    )
    list(JOIN startup_programs "|" startup_programs)
    add_executable(startup_bench StartupBench.cpp)
    target_link_libraries(startup_bench PRIVATE benchmark::benchmark)
    target_compile_definitions(startup_bench PRIVATE "STARTUP_PROGRAMS=\"${startup_programs}\"")
    add_dependencies(startup_bench minimal_window plain_quorvin quorvin plain_tessaly tessaly)
    project_warnings(startup_bench)
endif()
