#include "support/fStrlib.h"
