// quelt-admin-password: writes the administrator setting of a QUELT installation.
//
//   quelt-admin-password [SETTINGS-FILE] < password-file
//
// Reads the administrator password from the first line of standard input (never from the command
// line, where other users could see it), checks it against the rule of the passwords written now
// (quelt::passwordRuleFault with kCurrentPasswordRule: 8 to 13 printable characters, blanks at the
// end not counted and none inside; the first not '%' or '#'; at least 2 capitals, 2 small letters
// and 2 digits; within the first 10, 2 characters that no card keyword holds, such as '.', '!' or
// '@'; not the characters of numbers alone), and writes its salted hash, with the line of that rule,
// to the settings file: SETTINGS-FILE when given, else the file the program reads, <install
// prefix>/etc/quelt/admin.hash. A symbolic link there is kept and the file it leads to written; a
// folder, a FIFO, a socket or a device there is refused (quelt::writeAdminSetting).
// A name at which no regular file can be written (an empty one, one that ends in '/', "." or "..",
// one below a file) is refused before the password is read. Of the folders made for the file, those
// that it does not end up in ("new/../admin.hash") are removed once it is written, and all of them
// after a failure. Blanks and TABs typed or pasted at the end of the password are taken off. A password
// that breaks the rule is told every part that it breaks. When standard input is a terminal the
// password is asked for without echo, checked against the rule, and only then asked for once more.
//
// Exit status: 0 written; 1 the password cannot be used or the two entries differ; 2 the name is
// refused, or the hash or the file cannot be written; 3 wrong use.

#include <sodium.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/admin_gate.h"

namespace {

// One line of standard input without its line end; false at the end of input before any line. At a
// terminal the echo goes off before the prompt is shown, so that what is typed after the prompt is
// never echoed nor thrown away by the change of the terminal's mode.
bool readSecretLine(std::string& line, bool terminal, const char* prompt) {
  termios saved{};
  bool echoOff = false;
  if (terminal) {
    if (::tcgetattr(STDIN_FILENO, &saved) == 0) {
      termios quiet = saved;
      quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
      echoOff = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    std::cerr << prompt << std::flush;
  }
  const bool got = static_cast<bool>(std::getline(std::cin, line));
  if (echoOff) {
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::cerr << '\n';
  }
  if (got && !line.empty() && line.back() == '\r') line.pop_back();
  return got;
}

void wipe(std::string& text) {
  if (!text.empty()) sodium_memzero(text.data(), text.size());
  text.clear();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 ||
      (argc == 2 && (std::string_view(argv[1]) == "-h" || std::string_view(argv[1]) == "--help"))) {
    std::cerr << "usage: quelt-admin-password [SETTINGS-FILE] < password-file\n"
                 "The password is read from standard input, never from the command line.\n"
                 "It has 8 to 13 printable ASCII characters and no blank (blanks and TABs after it are\n"
                 "taken off), and does not begin with '%' or '#'; it holds at least 2 capitals, 2 small\n"
                 "letters and 2 digits, and within its first 10 characters 2 that no card keyword holds\n"
                 "(not a letter, a digit, a blank, '-', '&' or '%'; for example '.', '!', '*' or '@').\n"
                 "So the program tells a password mistyped by one character from the words of comments\n"
                 "and cards, and never shows one.\n"
                 "Default settings file (the one the program reads): "
              << quelt::installedAdminSettingPath().string() << '\n';
    return argc > 2 ? 3 : 0;
  }
  if (sodium_init() < 0) {
    std::cerr << "quelt-admin-password: the cryptographic library cannot start\n";
    return 2;
  }
  const std::filesystem::path target =
      argc == 2 ? std::filesystem::path(argv[1]) : quelt::installedAdminSettingPath();
  // What can be known of the settings file before the password is asked for.
  if (const std::string obstacle = quelt::adminSettingObstacle(target); !obstacle.empty()) {
    std::cerr << "quelt-admin-password: " << obstacle << '\n';
    return 2;
  }
  // A write beyond the limit of a file's size fails (and the folders made are removed) rather than
  // ending the tool by SIGXFSZ with its new file and folders left.
  std::signal(SIGXFSZ, SIG_IGN);
  const bool terminal = ::isatty(STDIN_FILENO) == 1;

  std::string password;
  if (!readSecretLine(password, terminal,
                      "Administrator password (8 to 13 characters without blanks: 2 capitals, 2 small "
                      "letters, 2 digits, and within the first 10 two of '.', '!', '*', '@', ...): ")) {
    std::cerr << "quelt-admin-password: no password on standard input\n";
    return 1;
  }
  // The rule first: a password that cannot be used is told why before it is asked for again.
  std::string reason;
  std::optional<std::string> columns = quelt::adminPasswordColumns(password, &reason);
  wipe(password);
  if (!columns) {
    std::cerr << "quelt-admin-password: " << reason << "; nothing written\n";
    return 1;
  }
  if (terminal) {
    // The same password again: the same columns, whatever blanks or TABs follow it.
    std::string again;
    bool same = readSecretLine(again, terminal, "Once more: ");
    if (same) {
      std::optional<std::string> againColumns = quelt::adminPasswordColumns(again);
      same = againColumns == columns;
      if (againColumns) wipe(*againColumns);
    }
    wipe(again);
    if (!same) {
      wipe(*columns);
      std::cerr << "quelt-admin-password: the two entries differ; nothing written\n";
      return 1;
    }
  }
  const std::string hash = quelt::hashAdminColumns(*columns, quelt::AdminHashStrength::interactive);
  wipe(*columns);
  if (hash.empty()) {
    std::cerr << "quelt-admin-password: the password hash cannot be computed (out of memory?)\n";
    return 2;
  }
  std::filesystem::path written;
  const std::string failure = quelt::writeAdminSetting(target, quelt::adminSettingText(hash), &written);
  if (!failure.empty()) {
    std::cerr << "quelt-admin-password: " << failure << '\n';
    return 2;
  }
  std::cout << "Administrator setting written to " << written.string();
  if (written != target)
    std::cout << ", where the symbolic link " << target.string() << " leads (the link kept)";
  std::cout << '\n';
  return 0;
}
