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
// password is asked for without echo, checked against the rule, and only then asked for once more; a
// refused one (it breaks the rule, or the two entries differ) is told why and asked for again, 3 tries
// in all. From standard input that is no terminal it is read once.
// Ended by SIGINT (Ctrl-C), SIGTERM, SIGHUP or SIGQUIT, the tool puts the terminal back as it found it
// (echo on), writes nothing and ends by that signal, as a shell expects (with no core file, which could
// hold the password). One that comes while the file is being written ends it once the write has
// succeeded or failed and the tool has said so, so no file or folder is left half made.
//
// Exit status: 0 written; 1 the password cannot be used or the two entries differ (at a terminal: 3
// tries refused), or no password or no second entry was given; 2 the name is refused, or the hash or
// the file cannot be written; 3 wrong use. Ended by one of the signals above, the tool ends by it.

#include <sodium.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/admin_gate.h"

namespace {

constexpr int kTries = 3;  // at a terminal, as passwd allows
constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What the signal handler needs, and so the one state of the tool outside main: the terminal's mode
// as the tool found it (set once, before any handler is installed), and whether the echo may be off
// now. A handler can reach nothing else.
termios foundMode{};
volatile std::sig_atomic_t echoMayBeOff = 0;

// Puts the terminal back as it was found, then ends the tool by the same signal with its default
// action (the handler was reset on entry, and the signal is not held back within it). tcsetattr and
// raise are safe in a signal handler.
void endBySignal(int number) {
  if (echoMayBeOff != 0) ::tcsetattr(STDIN_FILENO, TCSANOW, &foundMode);
  std::raise(number);
}

void handleEndingSignals() {
  struct sigaction action {};
  action.sa_handler = endBySignal;
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int number : kEndingSignals) sigaddset(&action.sa_mask, number);  // one handler at a time
  for (int number : kEndingSignals) ::sigaction(number, &action, nullptr);
}

// Holds the ending signals back for its lifetime: what comes meanwhile ends the tool afterwards.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int number : kEndingSignals) sigaddset(&held, number);
    ::sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~EndingSignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_{};
};

// The terminal's echo off for its lifetime, put back as found on every way out of the scope; a signal
// meanwhile finds it put back by endBySignal.
class EchoOff {
 public:
  EchoOff() {
    termios quiet = foundMode;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    echoMayBeOff = 1;
    off_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    if (!off_) echoMayBeOff = 0;
  }
  ~EchoOff() {
    if (!off_) return;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &foundMode);
    echoMayBeOff = 0;
    std::cerr << '\n';  // the line end that the echo did not show
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  bool off_ = false;
};

// One line of standard input without its line end; false at the end of input before any line. At a
// terminal (`terminal`: its mode was read into foundMode) the echo goes off before the prompt is
// shown, so that what is typed after the prompt is never echoed nor thrown away by the change of the
// terminal's mode.
bool readSecretLine(std::string& line, bool terminal, const char* prompt) {
  std::optional<EchoOff> quiet;
  if (terminal) {
    quiet.emplace();
    std::cerr << prompt << std::flush;
  }
  const bool got = static_cast<bool>(std::getline(std::cin, line));
  quiet.reset();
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
                 "At a terminal it is asked for without echo, then once more; a refused one is asked for\n"
                 "again, 3 tries in all.\n"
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
  // SIGQUIT (Ctrl-\) or a fault would otherwise leave a core file, which could hold the password.
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  const bool terminal = ::isatty(STDIN_FILENO) == 1 && ::tcgetattr(STDIN_FILENO, &foundMode) == 0;
  if (terminal) handleEndingSignals();

  std::optional<std::string> columns;
  for (int tries = 1; !columns; ++tries) {
    // Said after a refused password: that none is written when it was the last try, else that it is
    // asked for again.
    const std::string after = !terminal ? "; nothing written\n"
                              : tries == kTries
                                  ? "; nothing written after " + std::to_string(kTries) + " tries\n"
                                  : "; try again (" + std::to_string(kTries - tries) +
                                        (kTries - tries == 1 ? " try" : " tries") + " left)\n";
    std::string password;
    if (!readSecretLine(password, terminal,
                        "Administrator password (8 to 13 characters without blanks: 2 capitals, 2 small "
                        "letters, 2 digits, and within the first 10 two of '.', '!', '*', '@', ...): ")) {
      std::cerr << "quelt-admin-password: no password on standard input\n";
      return 1;
    }
    // The rule first: a password that cannot be used is told why before it is asked for again.
    std::string reason;
    columns = quelt::adminPasswordColumns(password, &reason);
    wipe(password);
    if (!columns) {
      std::cerr << "quelt-admin-password: " << reason << after;
      if (!terminal || tries == kTries) return 1;
      continue;
    }
    if (!terminal) break;
    // The same password again: the same columns, whatever blanks or TABs follow it.
    std::string again;
    if (!readSecretLine(again, terminal, "Once more: ")) {
      wipe(*columns);
      std::cerr << "quelt-admin-password: the second entry is missing (the input ended); nothing written\n";
      return 1;
    }
    std::optional<std::string> againColumns = quelt::adminPasswordColumns(again);
    wipe(again);
    const bool same = againColumns == columns;
    if (againColumns) wipe(*againColumns);
    if (!same) {
      wipe(*columns);
      columns.reset();
      std::cerr << "quelt-admin-password: the two entries differ" << after;
      if (tries == kTries) return 1;
    }
  }
  const std::string hash = quelt::hashAdminColumns(*columns, quelt::AdminHashStrength::interactive);
  wipe(*columns);
  if (hash.empty()) {
    std::cerr << "quelt-admin-password: the password hash cannot be computed (out of memory?)\n";
    return 2;
  }
  // The file and its folders made whole or none of them, and what was done said, before a signal that
  // came meanwhile ends the tool.
  const EndingSignalsHeld whole;
  std::filesystem::path written;
  const std::string failure = quelt::writeAdminSetting(target, quelt::adminSettingText(hash), &written);
  if (!failure.empty()) {
    std::cerr << "quelt-admin-password: " << failure << '\n';
    return 2;
  }
  std::cout << "Administrator setting written to " << written.string();
  if (written != target)
    std::cout << ", where the symbolic link " << target.string() << " leads (the link kept)";
  std::cout << std::endl;
  return 0;
}
