#pragma once
// nlohmann::json, included so that the optimiser's null-pointer warnings about the
// library's own code do not stop our warnings-as-errors build.

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#endif
#include <nlohmann/json.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
