#include <gtest/gtest.h>

#include <cstdlib>

#include <scrivet/platform/core/application.h>

using namespace scrivet;

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Tests need no display; an explicit choice of platform still wins.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SCRIVET_ARTEFACTS", SCRIVET_ARTEFACTS_DIR, 0);
    TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
