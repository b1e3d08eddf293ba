#pragma once
// The system's small string toolbox (filled in by its own change).
