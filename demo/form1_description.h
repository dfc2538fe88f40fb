#pragma once
#include <string_view>

// The text of form1.form, built into the program.
extern const std::string_view Form1Description;
