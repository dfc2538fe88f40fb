#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <scrivet/platform/core/application.h>

using namespace scrivet;

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "These tests drive a real X server: DISPLAY must name one\n");
        return 1;
    }
    // The program under test and these tests both talk to the X server itself.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("SCRIVET_ARTEFACTS", SCRIVET_ARTEFACTS_DIR, 0);
    TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
