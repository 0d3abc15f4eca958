#pragma once
/// The settings files of the three takeoff attribute records: the general
/// record in "Sunattr.txt", the duct record in "SunDattr.txt" (both section
/// "寸法変数") and the wiring record in "SunEattr.txt" (section "配線寸法変数",
/// with the 256 circuit flags "MultKairoNo000" to "MultKairoNo255"), in the
/// per-user settings folder.
///
/// Every key is written in a fixed order, in one rewrite of the file.
/// Integer keys are read by one tolerant reader (an optional sign and the
/// leading digits, kept to 32 bits), so a code written unsigned ("%lu")
/// and one written signed ("%d") read back as the same bits.  Texts are
/// read up to 255 bytes of the code page, cut before a character that
/// would not fit whole; line breaks in a text are left out when it is
/// written.  A key that a file lacks takes that file's default; a key that
/// a file's loader does not read keeps the record's value.  A file is read
/// once, whole; one larger than kMaxIniFileBytes (or no regular file) is
/// not read: a message names it and every key takes its default.

#include <string>

class CSunpouZokusei;

enum class SunpouFile { General, Duct, Wiring };

/// "Sunattr.txt", "SunDattr.txt" or "SunEattr.txt".
const char* SunpouFileName(SunpouFile file);

/// The values a file gives for the keys it lacks: the record's defaults
/// except the text offsets 0.5 along and 0 across the line, the riser
/// value "1.5H" and the kind 36011; the duct file's text colours 103, the
/// wiring file's kind 2 and second text size 5 × 5.  (A missing file leaves
/// the record as it is.)
CSunpouZokusei SunpouFileDefaults(SunpouFile file);

/// Reads the record from its file in the settings folder: 1 when read, 0
/// when the file does not exist (the record is left unchanged), -1 when it
/// is there but could not be read (reported; every key takes its default).
int LoadSunpouFile(CSunpouZokusei& record, SunpouFile file);
/// Reads the record from a file at `path` (same rules).
int LoadSunpouFileAt(CSunpouZokusei& record, SunpouFile file, const std::string& path);

/// Reads the record's file again while the record is in use, keeping what
/// this run changed.  `onDisk` is the record as the file held it when this
/// run last read or wrote it: a key whose value the file now holds
/// otherwise (another program changed it) is taken into the record, unless
/// the record too holds it otherwise than `onDisk` (this run changed it);
/// values are compared as the file writes them.  `onDisk` becomes what the
/// file holds.  1 when read; 0 when the file does not exist and -1 when it
/// could not be read (reported), the record and `onDisk` then left as they
/// are.
int ReloadSunpouFile(CSunpouZokusei& record, CSunpouZokusei& onDisk, SunpouFile file);

/// Writes the record into its file, creating the settings folder when
/// needed: 1 when written; 0 with a message box naming the file when the
/// folder or the file could not be written (the previous file then stays).
int SaveSunpouFile(const CSunpouZokusei& record, SunpouFile file);
/// Writes the record into a file at `path`; false when it was not written
/// (no message).
bool SaveSunpouFileAt(const CSunpouZokusei& record, SunpouFile file, const std::string& path,
                      std::string* error = nullptr);

inline int LoadSunattr(CSunpouZokusei& record) { return LoadSunpouFile(record, SunpouFile::General); }
inline int LoadSunDattr(CSunpouZokusei& record) { return LoadSunpouFile(record, SunpouFile::Duct); }
inline int LoadSunEattr(CSunpouZokusei& record) { return LoadSunpouFile(record, SunpouFile::Wiring); }
inline int SaveSunattr(const CSunpouZokusei& record) { return SaveSunpouFile(record, SunpouFile::General); }
inline int SaveSunDattr(const CSunpouZokusei& record) { return SaveSunpouFile(record, SunpouFile::Duct); }
inline int SaveSunEattr(const CSunpouZokusei& record) { return SaveSunpouFile(record, SunpouFile::Wiring); }
