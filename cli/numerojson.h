#pragma once
// Stored process quantities (floats) as the JSON numbers of the command line's output.
#include <nlohmann/json.hpp>
#include <optional>

namespace autoclave::cli {

using Json = nlohmann::ordered_json;

// The shortest decimal that reads back as the same float, as a JSON number.
Json numero(float x);
// The same, or null for a value that is missing.
Json numero(const std::optional<float>& x);

}  // namespace autoclave::cli
