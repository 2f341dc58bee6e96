// The reference evaluation is built into this program too, for the differential test.
#include "tests/combat_reference/reference_damage.cpp"
