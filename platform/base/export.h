#pragma once
// What the shared library exports: the classes, functions and variables of the
// public headers carry SCRIVET_API; everything else is built hidden, so a host
// sees the interface alone. A static build changes nothing by it.
#define SCRIVET_API __attribute__((visibility("default")))
