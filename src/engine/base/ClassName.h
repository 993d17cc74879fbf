// The name of a class as it is written in the source.
#pragma once

#include <string>
#include <typeinfo>

const std::string& ClassName(const std::type_info& type);
