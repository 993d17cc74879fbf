// What the `main` of every program does with its arguments and its failures.
#pragma once

#include <functional>
#include <string>
#include <vector>

/// Gives `body` the arguments after the program's name, and returns its status. What it throws becomes one
/// line on standard error and a status: 2 for an `InputError`, otherwise 1.
int RunProgram(int argc, char** argv, const std::function<int(std::vector<std::string>)>& body);
