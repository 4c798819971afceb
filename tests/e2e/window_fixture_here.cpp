// The window tests' drive fixture, built into this program too.
#include "tests/window/window_fixture.cpp"
