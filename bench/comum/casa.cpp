// Every benchmark program runs in a home of its own, as the test programs
// do: what the programs and Qt keep of a run (the player's unpacked
// runtime, installed fonts, settings) goes to a fresh temporary folder,
// never the user's, and a start that should find nothing kept finds
// nothing. Made before main, so no benchmark can come first, and removed
// at exit.

#include "tests/common/homefake.h"

namespace {

const testing_fakes::TemporaryHome CasaDoProcesso;

}  // namespace
