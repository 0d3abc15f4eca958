/*
 * Reads and writes a figure through one Serialize, which handles both directions; the byte and
 * file functions wrap it. File reading loads all bytes first, then goes through ReadJwsBytes,
 * which turns archive and memory exceptions into 0 and a reason. Writing serialises to a byte
 * string that WriteSerialisedFile stores.
 */
#include "model/CJwsDoc.h"

#include <algorithm>
#include <new>

#include "geometry/util/Messages.h"
#include "model/CData.h"
#include "model/CDataList.h"
#include "model/EntityListIo.h"
#include "model/JwwFile.h"
#include "platform/Archive.h"
#include "platform/Cp932.h"
#include "platform/ExceptionReason.h"
#include "platform/FileIo.h"

namespace {

constexpr std::uint32_t kWriteVersion = 700;
constexpr std::size_t kMaxFigureFileBytes = std::size_t{1} << 31;

}  // namespace

CJwsDoc::CJwsDoc() { Reset(); }

CJwsDoc::~CJwsDoc() = default;

void CJwsDoc::SetAllSelected(int value) {
  for (const auto& entity : entities) entity->SetSelected(value);
}

void CJwsDoc::Reset() {
  entities.clear();
  blocks.clear();
  FigureHeaderBytes.fill('.');
  Version = kWriteVersion;
  FigureValue.fill(0.0);
  FigureGroupDrawScale.fill(1.0);
  FigureWord.fill(0);
}

void CJwsDoc::Serialize(CArchive& ar) {
  // Items 4 to 8 of the file, after the version.
  auto values = [&ar](CJwsDoc& doc) {
    // These lines fix the file layout for both directions: two values, 16 scales, six words, then
    // the other ten values. Changing their order breaks existing files.
    for (int i = 0; i < 2; ++i) ArchiveIo(ar, doc.FigureValue[i]);
    for (double& scale : doc.FigureGroupDrawScale) ArchiveIo(ar, scale);
    for (std::uint32_t& word : doc.FigureWord) ArchiveIo(ar, word);
    for (int i = 2; i < 12; ++i) ArchiveIo(ar, doc.FigureValue[i]);
  };

  if (ar.IsStoring()) {
    ar.Write(kJwsSignature, 8);
    ar.Write(FigureHeaderBytes.data(), FigureHeaderBytes.size());
    ar << kWriteVersion;
    ar.jwwVersion = kWriteVersion;
    // Writing alters the object too: a figure read as version 600 reports 700 afterwards.
    Version = kWriteVersion;
    values(*this);
    WriteEntityList(ar, entities);
    WriteBlockList(ar, blocks);
    return;
  }

  const std::string signature = ReadJwwSignature(ar);
  if (signature != kJwsSignature) throw CJwwSignatureException(signature, kJwsSignature);
  // Everything is read into a local figure, so an exception part-way leaves this one untouched;
  // the members are taken over only after the last list.
  CJwsDoc figure;
  ar.Read(figure.FigureHeaderBytes.data(), figure.FigureHeaderBytes.size());
  ar >> figure.Version;
  // Must be set before the lists are read, because their records follow the file's version.
  ar.jwwVersion = figure.Version;
  values(figure);
  ReadEntityList(ar, figure.entities);
  ReadBlockList(ar, figure.blocks);

  FigureHeaderBytes = figure.FigureHeaderBytes;
  Version = figure.Version;
  FigureValue = figure.FigureValue;
  FigureGroupDrawScale = figure.FigureGroupDrawScale;
  FigureWord = figure.FigureWord;
  entities = std::move(figure.entities);
  blocks = std::move(figure.blocks);
}

int CJwsDoc::ReadJwsBytes(std::string_view bytes, const std::string& sourceName, std::string* error) {
  try {
    CArchive ar(bytes);
    Serialize(ar);
    return 1;
  } catch (const CJwwSignatureException& e) {
    // This handler has to precede the CArchiveException one, which would catch a wrong signature
    // as well and skip the message box.
    ErrorPrintf("JW_CAD の図形ファイル(JWS)ではありません");
    if (error) *error = PathForDisplay(sourceName) + ": " + e.what();
  } catch (const CArchiveException& e) {
    if (error) *error = PathForDisplay(sourceName) + ": " + e.what();
  } catch (const std::bad_alloc& e) {
    if (error) *error = PathForDisplay(sourceName) + ": " + ExceptionReason(e);
  }
  return 0;
}

int CJwsDoc::ReadJwsFile(const std::string& path, std::string* error) {
  std::string bytes;
  std::string reason;
  if (!ReadWholeFile(path, &bytes, &reason, kMaxFigureFileBytes)) {
    if (error) *error = reason;
    return 0;
  }
  return ReadJwsBytes(bytes, path, error);
}

std::string CJwsDoc::WriteJwsBytes() {
  CArchive ar;
  Serialize(ar);
  return ar.TakeData();
}

int CJwsDoc::WriteJwsFile(const std::string& path, std::string* error) {
  return WriteSerialisedFile(path, [&] { return WriteJwsBytes(); }, error);
}
