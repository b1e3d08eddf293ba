#pragma once
// The symbols drawn on the button pictures, each a filled outline in a box
// of 100 x 100 units, so that every style scales the same symbols.

#include <QPainterPath>

QPainterPath Simbolo(const char* nome);
