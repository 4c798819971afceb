// The kiosk tests' drive fixture, built into this program too.
#include "tests/kiosk/kiosk_fixture.cpp"
