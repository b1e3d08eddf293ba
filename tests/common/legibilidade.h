#pragma once
// What an author meets on a shown form, on every page of its tab sets and
// page sets: every visible caption and list entry whole inside its control
// and not covered by another widget, and every control that takes clicks
// reachable, not covered by another widget nor cut off by its parent's edge.
// Each fault is one line naming the form, the control and what is wrong.

#include <QStringList>

class QWidget;

namespace testing_fakes {

// The form must be shown (the geometry of its layouts settled).
QStringList FalhasDeLegibilidade(QWidget& form);

}  // namespace testing_fakes
