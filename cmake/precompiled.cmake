# Precompiled headers: the Qt, standard and test headers that most units
# include, parsed once per target instead of once per unit (most of a unit's
# compile time went to them). Each target gets the set its own links allow,
# so the model and the interpreter still see Qt's core and GUI headers only:
# a target that links Qt's widgets gets theirs, a test program the test
# frameworks' too.
set(VEX_PCH_CORE <algorithm> <array> <functional> <memory> <optional> <vector> <QByteArray>
    <QDir> <QFile> <QFileInfo> <QHash> <QImage> <QList> <QPainter> <QString> <QStringList>)
set(VEX_PCH_WIDGETS <QApplication> <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLineEdit>
    <QPushButton> <QToolButton> <QWidget>)
set(VEX_PCH_TESTS <gtest/gtest.h> <QTemporaryDir> <QTest>)

# Called once the target's links are set (vex_library and vex_test_program
# defer it to the end of the folder that makes the target).
function(vex_precompile target)
  get_target_property(links ${target} LINK_LIBRARIES)
  set(headers ${VEX_PCH_CORE})
  if(Qt6::Widgets IN_LIST links OR vex_testing IN_LIST links)
    list(APPEND headers ${VEX_PCH_WIDGETS})
  endif()
  if(GTest::gtest IN_LIST links OR vex_testing IN_LIST links)
    list(APPEND headers ${VEX_PCH_TESTS})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
