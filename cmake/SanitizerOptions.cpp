// The undefined-behaviour sanitizer names only the line of a finding unless it is asked for the stack, which
// the address sanitizer always prints. Every program of the sanitized builds holds this, so that the stack is
// there however the program is started: by ctest, by hand or by the fuzzer. UBSAN_OPTIONS still overrides it.
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
