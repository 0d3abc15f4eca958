#pragma once
/// Image texts: a text beginning "^@BM" shows a picture file instead of
/// characters.  The text is "^@BM" + image path, then up to eight numbers
/// separated by commas: width and height in paper millimetres, three
/// clipping values for the canvas, the angle in degrees and two kept values.

#include <array>
#include <string>
#include <string_view>

/// What an image text shows, read from its text.
struct ImageTextFields {
  /// Drive and folder of the path ("" for a bare name).
  std::string folder;
  /// The image path as written in the text.
  std::string path;
  /// Width, height, three clipping values, angle (degrees) and two kept
  /// values.
  std::array<double, 8> values{};
};

/// The prefix that makes a text an image text.
inline constexpr std::string_view kImageTextPrefix = "^@BM";

/// Reads an image text.  For a text beginning "^@BM": `path` is the text up
/// to the first comma without the prefix, `folder` its drive and folder
/// with the trailing separator ("" for a bare file name), `values` the
/// numbers of fields 2 to 9 (a missing or empty height equals the width,
/// other missing or empty values are 0; a field without a leading number
/// is 0); returns true.  Any other text empties both strings, leaves
/// `values` alone and returns false.
bool ParseImageText(std::string_view text, std::string& folder, std::string& path, std::array<double, 8>& values);
