#pragma once
// Reading a request's arguments. Anything missing, of the wrong type or out
// of bounds answers "400" and changes nothing.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace backend {

std::string text_arg(const nlohmann::json& args, const char* name, size_t max_bytes = 256);
int64_t integer_arg(const nlohmann::json& args, const char* name, int64_t min, int64_t max);
int64_t integer_arg_or(const nlohmann::json& args, const char* name, int64_t min, int64_t max,
                       int64_t fallback);
bool bool_arg(const nlohmann::json& args, const char* name);
const nlohmann::json& object_arg(const nlohmann::json& args, const char* name);
const nlohmann::json& array_arg(const nlohmann::json& args, const char* name);

// Table, column, board and log names: 1 to 64 of A-Z a-z 0-9 _.
bool is_plain_name(const std::string& name);
std::string name_arg(const nlohmann::json& args, const char* name);

}  // namespace backend
