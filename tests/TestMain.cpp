// One QApplication for the whole test binary, with German dialogs as in the program; widgets run
// on the offscreen platform unless the environment asks for another.
#include "platform/ScaleFactor.h"
#include "ui/GermanDialogs.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    KeepScaleFactorAtLeastOne("quaxel_tests");
    QApplication app(argc, argv);
    InstallGermanDialogs(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
