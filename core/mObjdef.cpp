#include "core/mObjdef.h"
