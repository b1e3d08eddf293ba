#pragma once
// Global definitions of the presentation core (filled in by its own change).
