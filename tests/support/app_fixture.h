/*
 * Points the shared Application at a program path inside a fresh temporary folder and collects the
 * messages it presents. SetUp changes that global state and TearDown undoes it. A derived fixture
 * that overrides either must call the base version too.
 */
#pragma once
// A test's own home for the program (so its settings file is its own) and a
// record of the messages the program shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <scrivet/platform/core/application.h>

class AppFixture : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Parameterized tests have slashes in their names, which would nest folders:
        // Sizes/PageTest and Draws/0 give Sizes_PageTest_Draws_0.
        for (char& c : name)
            if (c == '/') c = '_';
        // The random suffix keeps repeated or parallel runs of one test apart.
        home_ = std::filesystem::path(testing::TempDir()) /
                ("scrivet_" + name + "_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(home_);
        oldExeName_ = scrivet::Application->ExeName();
        scrivet::Application->SetExeName((home_ / "scrivet_tests").string());
        scrivet::Application->SetMessagePresenter([this](const std::string& m) { messages_.push_back(m); });
    }

    void TearDown() override
    {
        // The presenter captured this fixture, which is destroyed after the test, so it must not
        // stay installed.
        scrivet::Application->SetMessagePresenter(nullptr);
        scrivet::Application->SetExeName(oldExeName_);
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }

    // Writes the settings file beside the program.
    void WriteSettings(const std::string& text) const
    {
        std::ofstream((home_ / "DRAVENTO.INI").string()) << text;
    }

    const std::filesystem::path& Home() const { return home_; }
    const std::vector<std::string>& Messages() const { return messages_; }

    // Where screenshots of the tests go.
    static std::filesystem::path ArtefactPath(const std::string& file)
    {
        const char* dir = std::getenv("SCRIVET_ARTEFACTS");
        std::filesystem::path base = dir ? dir : testing::TempDir();
        std::filesystem::create_directories(base);
        return base / file;
    }

private:
    std::filesystem::path home_;
    std::string oldExeName_;
    std::vector<std::string> messages_;
};
