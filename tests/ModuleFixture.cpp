// A module for the loader's test, built beside the test programs.
extern "C" {
__attribute__((visibility("default"))) int PennyrowFixtureAnswer() {
    return 42;
}
}
