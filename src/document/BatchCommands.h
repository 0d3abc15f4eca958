#pragma once
/// Document commands that work on chosen files rather than on the open
/// drawing: the work-form conversion of drawings (43 to 45 items per place
/// of the sub-item table), the conversion of figure files into figures of
/// one block, and the gzip compression of files.  None changes the open
/// drawing.
///
/// What they never do: write back a drawing they could not read, convert
/// a drawing whose backup copy failed, write a figure over one of the
/// chosen sources, delete a file that a conversion of the run wrote, or
/// run the figure conversion with neither a prefix nor a suffix.

#include <string>

#include "platform/FileIo.h"

class CJwwDoc;
class DrawingLifecycle;

/// Where the pictures of a drawing read for a batch conversion wait until it
/// is written back: a scratch folder of the user's, deleted with its
/// contents when the object goes away.
struct ScratchImageFolder : ScratchFolder {
  ScratchImageFolder() : ScratchFolder("takeoff-images") {}
};

/// Reads a drawing with its pictures (into the document's image folder,
/// which should be a `ScratchImageFolder` when it is to be written back).
/// False when the drawing cannot be read or one of its pictures could not
/// be kept (no folder, no room, a damaged picture): such a drawing must
/// not be written back.
bool ReadJwwFileForBatch(CJwwDoc& doc, const std::string& path, std::string* error = nullptr);
/// Writes the drawing (version 700, pictures from its image folder)
/// through a temporary file.
bool WriteJwwFileForBatch(CJwwDoc& doc, const std::string& path, std::string* error = nullptr);

/// The folder of a path with its trailing "/" ("/a/b/" for "/a/b/x.jww").
std::string SplitPathFolder(const std::string& path);
/// The file name without folder and extension ("x" for "/a/b/x.jww").
std::string SplitPathBaseName(const std::string& path);

/// Packs the file into the same path with ".gz" appended; false (reported
/// by the caller) on failure, the previous ".gz" file then unchanged.
bool CompressFileToGz(const std::string& path);

/// Reads the figure file, drops its unused block definitions, wraps all
/// its entities into one block named `name` (`CJwsDoc::WrapAllInBlock`
/// with the group, layer and pens given; -1 leaves a value alone), sets
/// every group scale to `scale` when it is a usable scale (IsUsableScale)
/// and writes the result to `output`.  1, or 0 with the reason in `error`.
int ConvertFigureToBlockFile(const std::string& input, int group, const std::string& name, const std::string& output,
                             int layer, int penColour, int penStyle, int penWidth, double scale,
                             std::string* error = nullptr);

/// The backup folder of a chosen drawing: its folder + "TMP_FILE/".
std::string BackupFolderOf(const std::string& path);

void OnBatchConvertWorkForms(DrawingLifecycle& life);
void OnBatchConvertFigureFiles(DrawingLifecycle& life);
void OnCompressFiles(DrawingLifecycle& life);
