#pragma once
// Text from the data or the cards put into a line of a Windows batch file. The command interpreter
// runs a line of a batch file after its own reading: outside double quotes & | < > join or
// redirect commands, ^ escapes the next character (at the end of a line, the line break), a lone
// % is dropped and %name% is replaced, a double quote starts or ends a quoted stretch, and a blank,
// tab, comma, semicolon or equals sign ends a word of the internal commands (call, del, copy).
//
// batchCommentText: a text shown for reading only (a locality in a comment line): each of
// & | < > ^ % and the double quote, and each byte of a control character (the C1 controls and
// U+2028/U+2029 in UTF-8 among them, platform/name_characters.h), becomes "_"; the length stays.
// batchEchoText: an argument of echo that writes the text as it is: ^ before & | < > ^ and the
// double quote, % doubled; each byte of a control character becomes "_".
// batchWord: a path, or a path and file name, as one word of a command: in double quotes when it
// holds a blank, tab, comma, semicolon or equals sign, as it is otherwise (a text that holds a
// double quote already is left as it is). Trailing blanks of the text stay after the word.

#include <string>
#include <string_view>

namespace quelt {

std::string batchCommentText(std::string_view text);
std::string batchEchoText(std::string_view text);
std::string batchWord(std::string_view path);

}  // namespace quelt
