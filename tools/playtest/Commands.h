// Playtest's language: one command a line in, one line of JSON out. docs/playtest.md lists the commands.
#pragma once

#include <iosfwd>
#include <string>

#include "playtest/Driver.h"

/// The answer to one line; empty for a blank line or a comment. Throws `CommandError`.
std::string RunCommand(Driver& driver, const std::string& line);

/// Answers each line until the input ends or the game quits; a command that cannot be done answers an error.
void RunCommands(Driver& driver, std::istream& in, std::ostream& out);
