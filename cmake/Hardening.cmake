# Debian's hardening for optimised builds (Release, RelWithDebInfo, MinSizeRel): stack
# protector, fortified C library calls, stack clash and control-flow protection, position
# independent executables and a read-only relocation table bound at start-up. Sanitizer builds
# have their own checks, with which fortified calls clash.
option(WITH_HARDENING "Harden optimised builds as Debian's packages are" ON)

if(WITH_HARDENING AND NOT WITH_SANITIZERS)
    set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    set(hardening -fstack-protector-strong)
    # Control-flow protection exists on x86 alone, stack clash protection not everywhere.
    include(CheckCXXCompilerFlag)
    foreach(flag -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "HAS${flag}" supported)
        check_cxx_compiler_flag(${flag} ${supported})
        if(${supported})
            list(APPEND hardening ${flag})
        endif()
    endforeach()
    add_compile_options("$<${optimised}:${hardening}>")
    add_compile_definitions("$<${optimised}:_FORTIFY_SOURCE=2>")
    add_link_options("$<${optimised}:LINKER:-z,relro,-z,now>")
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
endif()
