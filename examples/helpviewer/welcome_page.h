#pragma once
// The page the viewer shows when it is given none: how to use it.
#include <scrivet/platform/storage/stringlist.h>

scrivet::TStringList WelcomePage();
