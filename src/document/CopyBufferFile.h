#pragma once
/// The copy buffer file "KELPIN$.BUF", through which copy, cut and paste
/// work, also between two running instances of the program.
///
/// It lies in a folder only the user can reach: "takeoff" inside
/// $XDG_RUNTIME_DIR, or "takeoff-<uid>" inside the temporary folder; the
/// folder must be a real folder (not a link) owned by the user with no
/// access for others, or the buffer is not used.  It is written through a
/// temporary file and read as outside input (every archive check applies).
///
/// The file is one archive: the document id of the drawing copied from
/// (archive string), the copied entities (object list, relative to that
/// drawing's edit base point), then all block definitions of that drawing
/// (object list, continuing the same numbering); records of version 700.

#include <string>
#include <string_view>

struct CopyBufferContents;
class DrawingLifecycle;

/// The file name of the buffer.
inline constexpr const char* kCopyBufferFileName = "KELPIN$.BUF";

/// The buffer's folder, ending in "/", created when missing; "" with the
/// reason in `error` when no safe folder can be had.
std::string CopyBufferFolder(std::string* error = nullptr);
/// CopyBufferFolder() + kCopyBufferFileName; "" as CopyBufferFolder.
std::string CopyBufferPath(std::string* error = nullptr);
/// For tests: the folder (ending in "/") used instead of the per-user one;
/// "" restores it.  Returns the previous override.
std::string SetCopyBufferFolderOverride(std::string folder);
/// Whether a buffer file exists (the paste command is enabled then).
bool CopyBufferExists();

/// The file's bytes for the contents.  The records may adjust the entities
/// (as writing does), hence not const.
std::string CopyBufferBytes(CopyBufferContents& contents);
/// Reads bytes of a buffer file into `out` (replacing what it held) only
/// when they read to the end without fault; false with the reason in
/// `error`, `out` unchanged.
bool ReadCopyBufferBytes(std::string_view bytes, CopyBufferContents& out, std::string* error);

/// Writes the contents to `path` through a temporary file; 1, or 0 with the
/// reason in `error` (a previous buffer stays as it was).
int WriteCopyBuffer(const std::string& path, CopyBufferContents& contents, std::string* error = nullptr);
/// Reads the buffer at `path` into `out`; 1, or 0 with the reason in
/// `error` and `out` unchanged.
int ReadCopyBuffer(const std::string& path, CopyBufferContents& out, std::string* error = nullptr);

/// The view's copy and cut: every selected entity, moved by minus the edit
/// base point, with all block definitions of the drawing, becomes the
/// document's copy buffer and is written to the buffer file when at least
/// one entity was copied.  Returns the number of entities copied; 0 when
/// nothing was selected or the write failed (reported; the previous file
/// stays).
int CopySelection(DrawingLifecycle& life);
/// The view's paste: clears the selection, reads the buffer file into the
/// document's copy buffer and makes the paste command current.  Returns
/// the number of entities read; 0 (reported, the document's buffer
/// unchanged, the paste command not started) when the file cannot be read.
int PasteCopyBuffer(DrawingLifecycle& life);
