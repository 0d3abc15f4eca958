#pragma once
/// The life cycle of the one drawing document: a new drawing, opening and
/// saving a drawing, the modified mark in the title, the per-drawing image
/// folders and the state that belongs to the open document but not to the
/// drawing (path, document id, remembered folders).
///
/// Opening: the drawing is read aside and takes the document's place only
/// when the whole file was read; a failed or refused open leaves the
/// current drawing, its path and its image folder as they were.  The
/// pen-number table of the drawing's memo is merged into the frame's table
/// and the merge applied to the drawing's dimensions; the wiring attribute
/// file ("<title>.es1") beside the drawing is loaded when it exists.  The
/// wiring file and the image folder are those beside the file at the end
/// of the drawing's links, where its saves write it.
///
/// Saving: the frame's pen-number table goes into the memo ahead of the
/// memo's own text, which is kept as it was read; then the drawing
/// (version 700 with its pictures) and the cable catalogue ("<title>.es1")
/// are written to temporary files; the drawing replaces its file when
/// complete, and the wiring file replaces its own only after that, so
/// that a drawing that is refused or fails leaves both files as they were
/// (and says so).  A wiring file that fails after the drawing
/// was saved is reported.  A save that would leave pictures out asks
/// first; No keeps both as well.  Right before the drawing replaces the
/// file it was read from or last saved to, a file that another program
/// changed since (another identity, size or modification time) asks
/// whether to replace it, No being the default; No writes nothing.  A
/// drawing that would be its own wiring file (an ".es1" name) is refused
/// and nothing written.  A wiring file that could not be read is never
/// written over (until a read of it succeeds): the drawing is saved and
/// the message names the wiring file kept.  Once it has gone, a save writes
/// the catalogue in its place, and the file so written is the drawing's
/// own: later saves write it as any other.  Gone is not written: one back
/// before a save wrote its place is still unread and kept.  Saved under another name, a
/// drawing whose own wiring file could not be read takes that file along
/// byte for byte as the new name's wiring file (kept as unread in turn),
/// not the catalogue in memory, and the message names both; when the copy
/// cannot be made (the file is no regular file, say), nothing is saved
/// and the message says why.
///
///   DrawingLifecycle life(document, &frame, &prompts);
///   life.NewDocument();          // at start-up (or OpenDocument(path))
///   life.OpenDocument(path);     // menu Open, recent files, dropped files
///   life.Save();                 // menu Save (asks for a name when unnamed)
///   if (life.CloseDocument()) ...  // at exit: asks to save changes

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/FileIo.h"
#include "prompts/DocumentPrompts.h"

class AttributeCommandHost;
class CJwwDoc;
struct CJwwHeader;
class CTORMELINDoc;
class DocumentFilesHost;
class HeldLock;
class TDPalette;
class TextToolDialogs;

/// Folders the file commands remember while the document is open.
struct DocumentFolderSettings {
  /// The folder of the last figure-file dialog (figure import and figure
  /// conversion).
  std::string figureFolder;
  /// The folder of the last compression dialog.
  std::string compressFolder;
  /// The folder of the last picture conversion (also where the
  /// relative-path command starts).
  std::string imageFolder;
  /// The folder of the last relative-path conversion.
  std::string relativePathFolder;
};

/// What the figure conversion remembers until the program ends.
struct FigureConversionDefaults {
  int layerGroup = 0;
  int layer = 0;
  double scale = 1.0;
};

class DrawingLifecycle {
 public:
  /// The file name of a drawing without a path, in the save question.
  static constexpr const char* kUntitled = "無題";

  /// `host` and `prompts` may be null: without a host there is no main
  /// window (opening refuses); without prompts every question is answered
  /// Cancel and every dialog cancelled.
  DrawingLifecycle(CTORMELINDoc& document, DocumentFilesHost* host, DocumentPrompts* prompts);
  /// Deletes the image folders of the document (see DeleteImageTempFolders).
  ~DrawingLifecycle();
  DrawingLifecycle(const DrawingLifecycle&) = delete;
  DrawingLifecycle& operator=(const DrawingLifecycle&) = delete;

  CTORMELINDoc& Document() { return doc_; }
  DocumentFilesHost* Host() { return host_; }
  DocumentPrompts* Prompts() { return prompts_; }
  /// The dialogs of the text commands; null (the default) cancels them.
  TextToolDialogs* TextDialogs() { return textDialogs_; }
  void SetTextDialogs(TextToolDialogs* dialogs) { textDialogs_ = dialogs; }
  /// What the attribute commands need of the main frame; null (the
  /// default): they do nothing.
  AttributeCommandHost* AttributeHost() { return attributeHost_; }
  void SetAttributeHost(AttributeCommandHost* host) { attributeHost_ = host; }

  // --- the commands -------------------------------------------------------------------
  /// Menu New: the save question for a modified drawing, then a new drawing.
  bool NewDocument();
  /// Menu Open (also recent files, dropped files, the command line).
  bool OpenDocument(const std::string& path) { return OnOpenDocument(path); }
  /// Menu Save: under the document's path, or through `SaveAs` when it has
  /// none.  False when cancelled or failed.
  bool Save();
  /// Menu Save As: asks for a path, then saves there.
  bool SaveAs();
  /// Where a save dialog for the drawing, or for a file made from it,
  /// starts: in the drawing's folder on its file name, the extension
  /// replaced by `extension` (given with its ".") unless that is empty.  A
  /// new drawing's names no folder and no file: the dialog starts in the
  /// folder the file dialogs showed last.
  FileDialogRequest SaveDialogRequest(const std::string& extension = {}) const;
  /// Before the document closes (exit, a new drawing): a modified drawing
  /// asks "%1 への変更を保存しますか?" with the file name; Yes saves (a
  /// failed or cancelled save keeps the document open), No discards,
  /// Cancel keeps it open.  True when the document may close.
  bool SaveModified();
  /// The document closes: `SaveModified`, then the image folders go.
  bool CloseDocument();

  // --- the steps -------------------------------------------------------------------------
  /// A new drawing: defaults, a new document id, the built-in pen-number
  /// table, the frame's group scales, a fitted view, one undo snapshot,
  /// not modified, no path.  The image folder of the previous drawing
  /// stays the document's image folder.
  bool OnNewDocument();
  /// Opens the drawing at `path`.  A modified drawing first asks
  /// "データが変更されています。保存しますか？": Yes saves it (a cancelled
  /// or failed save cancels the open), No goes on without saving, Cancel
  /// cancels the open.  False, with the failure reported and the current
  /// drawing unchanged, when the file cannot be read.
  bool OnOpenDocument(const std::string& path);
  /// Saves to `path`; see the class comment.  False (the document stays
  /// modified) when the drawing was not written.
  bool OnSaveDocument(const std::string& path);

  // --- modified mark ------------------------------------------------------------------------
  /// Sets the document's modified flag and the title's mark.
  void SetModifiedFlag(bool modified);
  /// Brings the title's mark in line with the document's flag (the shell
  /// calls it after the views were updated for an edit).
  void RefreshModifiedMark();

  // --- image folders ---------------------------------------------------------------------------
  /// Makes a new image folder "<drawing folder>/<id>/" with a new document
  /// id (or, where the drawing's folder cannot take one, in the temporary
  /// folder) after deleting the document's earlier ones, and makes it the
  /// drawing's image folder.  "" when no folder could be made (reported).
  /// Empty image folders beside the drawing that no open document holds
  /// (left by a program that ended without closing) are removed first.
  std::string CreateImageTempFolder(const std::string& drawingPath);
  /// Deletes every image folder made for this document; those that cannot
  /// be deleted go to the frame's list of left-over folders.
  void DeleteImageTempFolders();
  const std::vector<std::string>& ImageFolders() const { return imageFolders_; }

  /// The extended pens 100 to 356 of the drawing take the colours of the
  /// view's palette (names for 100 to 255); nothing without a view.
  void CopyPaletteToExtendedPens();

  // --- state ------------------------------------------------------------------------------------
  /// The drawing's path; "" for a new drawing.
  const std::string& PathName() const { return pathName_; }
  /// "TORM%Y%m%d%H%M%S": names the image folder and travels in the copy
  /// buffer.
  const std::string& DocumentId() const { return documentId_; }
  DocumentFolderSettings folders;
  FigureConversionDefaults figureConversion;

 private:
  /// Makes the folder for `drawingPath` without touching the current ones;
  /// "" (reported) when none can be made.  `id` receives its id.
  std::string MakeImageFolder(const std::string& drawingPath, std::string* id, std::unique_ptr<HeldLock>* lock);
  /// The frame's pen-number table becomes the one the drawing's memo holds
  /// (with the built-in entries it lacks).
  void TakePenTable();
  void LoadWiringFile();
  /// Whether the wiring file `file` (at the end of its links) could not be
  /// read and is still there.
  bool IsUnreadWiringFile(const std::string& file) const;
  /// The drawing as it is (version 700, pictures embedded) in a temporary
  /// file ready to replace `path`; null with the reason in `error` when it
  /// could not be written.  Pictures that cannot be embedded are listed in
  /// a question first: No (or no prompts) writes nothing and gives null
  /// with an empty `error`.
  std::unique_ptr<AtomicFileWriter> PrepareDrawingFile(const std::string& path, std::string* error);
  /// Whether the drawing may replace `file` (at the end of its links):
  /// asks when it is the file the drawing was read from or last saved to,
  /// under any of its names, and another program has changed it since.
  bool MayReplaceDrawingFile(const std::string& file);
  void TakePath(const std::string& path);
  /// The status line after an open (`opened`) or a save.
  void ShowDrawingStatus(bool opened);

  CTORMELINDoc& doc_;
  DocumentFilesHost* host_;
  DocumentPrompts* prompts_;
  TextToolDialogs* textDialogs_ = nullptr;
  AttributeCommandHost* attributeHost_ = nullptr;
  std::string pathName_;
  /// The file at `pathName_` as this program read or last wrote it; none
  /// for a new drawing.
  std::optional<FileStamp> diskStamp_;
  /// The wiring files whose last read failed, by `SameFileKey` of the file
  /// at the end of their links: the catalogue in memory is not theirs, and
  /// a save keeps them.  A save that writes the catalogue to one ends its
  /// mark.
  std::set<std::string> unreadWiringFiles_;
  std::string documentId_;
  std::vector<std::string> imageFolders_;
  /// Held while the folders are the document's, so that another program's
  /// clean-up of abandoned folders leaves them.
  std::vector<std::unique_ptr<HeldLock>> folderLocks_;
};

/// What the dialogs that choose drawings list: "Jwwファイル(*.jww)".
FileFilter DrawingFileFilter();

/// The title with a trailing "*" when modified, without one otherwise (at
/// most one is added or removed).
std::string ApplyModifiedMark(const std::string& title, bool modified);

/// The extended pens of the header take the palette's colours and names:
/// screen and print colours of 100 to 356 where the palette has the
/// entry, print pen names of 100 to 255 ("" where it has none).
void CopyPaletteToExtendedPens(CJwwHeader& header, const TDPalette& palette);

/// Replaces the target's drawing (header settings, lists, version, image
/// folder and what its image section dropped) by the source's, which is
/// left empty.
void AdoptDrawing(CJwwDoc& target, CJwwDoc& source);
