/*
 * Turns a caught exception into one message for the user by testing its dynamic type case by case,
 * where the first match decides the words.
 */
#include "platform/ExceptionReason.h"

#include <ios>
#include <new>
#include <stdexcept>
#include <system_error>

#include "platform/Archive.h"
#include "platform/Cp932.h"
#include "platform/FileReasons.h"

std::string ExceptionReason(const std::exception& e) {
  if (dynamic_cast<const CArchiveException*>(&e)) return e.what();
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "メモリが足りません";
  // A size beyond what a string or a list can hold.
  if (dynamic_cast<const std::length_error*>(&e)) return "データが大きすぎて扱えません";
  // Catches std::filesystem::filesystem_error and std::ios_base::failure too, since both derive
  // from std::system_error.
  if (const auto* system = dynamic_cast<const std::system_error*>(&e)) {
    const std::error_code code = system->code();
    // Only these categories carry errno numbers here; std::io_errc::stream, for example, is 1 in
    // the iostream category, which ErrnoWords would take for EPERM.
    const bool numbered = code.category() == std::generic_category() || code.category() == std::system_category();
    const char* words = numbered                                    ? ErrnoWords(code.value())
                        : code.category() == std::iostream_category() ? "ファイルを読み書きできませんでした"
                                                                      : "システムのエラーが発生しました";
    // A filesystem error's text holds the paths as bytes.
    return std::string(words) + " (" + PathForDisplay(e.what()) + ")";
  }
  return std::string("予期しないエラーが発生しました (") + e.what() + ")";
}
