#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <scrivet/platform/core/application.h>

using namespace scrivet;

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Tests need no display; an explicit choice of platform still wins.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SCRIVET_ARTEFACTS", SCRIVET_ARTEFACTS_DIR, 0);
    // What programs keep in the user's configuration folder stays in the run's own.
    const std::filesystem::path config =
        std::filesystem::path(testing::TempDir()) / ("scrivet_config_" + std::to_string(getpid()));
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    TApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(config, ignored);
    return result;
}
