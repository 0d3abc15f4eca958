#pragma once
/// The reason a message gives for a failure that an exception tells of.

#include <exception>
#include <string>

/// What went wrong, in the program's own words: "メモリが足りません" for a
/// lack of memory, the failure of a system call in words for its error
/// number, and the like; a library's own text follows in parentheses only
/// where it adds something (the call and path of a system error, the text
/// of an unforeseen exception).  The program's own exceptions (a damaged
/// archive) give their text as it is.
std::string ExceptionReason(const std::exception& e);
