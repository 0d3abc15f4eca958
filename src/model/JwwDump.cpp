/*
 * Turns a drawing document into a text listing, without changing the document. Both entry points
 * fill one Writer and start with the same summary of header values, layers, counts and block
 * definitions. The full dump then adds a line for each top-level entity and, under each
 * definition's own line, its members indented by two blanks. The order is that of the document's
 * lists, and strings are quoted and escaped so that a line break inside a text cannot split a
 * line.
 */
#include "model/JwwDump.h"

#include <charconv>
#include <cstdio>

#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/CJwwDoc.h"

namespace {

// Collects the listing in `out`. Each method appends and returns the writer itself, so labels and
// values can be chained in one statement.
class Writer {
 public:
  std::string out;

  Writer& operator<<(const char* s) {
    out += s;
    return *this;
  }
  Writer& operator<<(const std::string& s) {
    out += s;
    return *this;
  }
  Writer& Num(double v) {
    char buf[32];
    // Without a precision, to_chars writes the shortest digits that read back as the same double
    // (0.1 stays "0.1"), whatever the locale. Such a text fits 32 characters, so the error code is
    // not looked at. It has no terminating zero, hence the append by pointer range.
    auto result = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, result.ptr);
    return *this;
  }
  Writer& Int(long long v) {
    out += std::to_string(v);
    return *this;
  }
  Writer& Point(double x, double y) {
    out += "(";
    Num(x);
    out += ",";
    Num(y);
    out += ")";
    return *this;
  }
  Writer& Quoted(const std::string& s) {
    out += '"';
    // Unsigned, so that bytes from 0x80 up, as in multi-byte characters, pass through unchanged.
    // As a signed char, 0x82 would be negative and fall under the control character test below.
    for (unsigned char c : s) {
      switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        // The backslash is escaped as well, so that a backslash followed by "n" in a text stays
        // distinct from a line feed.
        case '\\': out += "\\\\"; break;
        default:
          if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
          } else {
            out += static_cast<char>(c);
          }
      }
    }
    out += '"';
    return *this;
  }
};

// Tallies entities by class. An entity of a class not named in Add is counted nowhere, so the sum
// can be less than the size of the list. An insertion counts as one block; the members of its
// definition are not added.
struct Counts {
  int line = 0, arc = 0, text = 0, dim = 0, point = 0, solid = 0, block = 0;

  void Add(const CData& e) {
    if (dynamic_cast<const CDataSen*>(&e)) ++line;
    else if (dynamic_cast<const CDataEnko*>(&e)) ++arc;
    else if (dynamic_cast<const CDataMoji*>(&e)) ++text;
    else if (dynamic_cast<const CDataSunpou*>(&e)) ++dim;
    else if (dynamic_cast<const CDataTen*>(&e)) ++point;
    else if (dynamic_cast<const CDataSolid*>(&e)) ++solid;
    else if (dynamic_cast<const CDataBlock*>(&e)) ++block;
  }
  void Write(Writer& w) const {
    w << "line=" ;
    w.Int(line) << " arc=";
    w.Int(arc) << " text=";
    w.Int(text) << " dim=";
    w.Int(dim) << " point=";
    w.Int(point) << " solid=";
    w.Int(solid) << " block=";
    w.Int(block) << "\n";
  }
};

// Writes the fields common to all kinds. The caller supplies `pen`, because a text shows another
// value under "width=". Group and layer are cut to one hexadecimal digit: 10 prints as A, and 18
// would print as 2.
void Header(Writer& w, const CData& e, int pen) {
  char buf[96];
  std::snprintf(buf, sizeof buf, " g=%X l=%X col=%u style=%u width=%d flg=0x%04x grp=%u", e.layerGroup & 0xF,
                e.layer & 0xF, static_cast<unsigned>(e.penColour), static_cast<unsigned>(e.penStyle), pen,
                static_cast<unsigned>(e.flags), static_cast<unsigned>(e.curveNumber));
  w << buf;
}

// Shared by text entities and the text inside a dimension, so it writes neither kind nor header.
void TextFields(Writer& w, const CDataMoji& t) {
  w << " p1=";
  double endX = 0.0, endY = 0.0;
  t.FileEndPoint(&endX, &endY);  // as the file holds it
  w.Point(t.startX, t.startY) << " p2=";
  w.Point(endX, endY) << " kind=";
  w.Int(t.textKind) << " size=";
  w.Point(t.sizeX, t.sizeY) << " spacing=";
  w.Num(t.spacing) << " angle=";
  w.Num(t.angle) << " font=";
  w.Quoted(t.fontName) << " text=";
  w.Quoted(t.text);
}

// One entity line, without the indent; `blockIndex` is the position of the
// enclosing definition, or -1 at top level.
void EntityLine(Writer& w, const CData& e, int blockIndex) {
  auto head = [&](const char* kind, int pen) {
    w << kind;
    Header(w, e, pen);
    // Position 0 is a real definition, so the test must include it.
    if (blockIndex >= 0) {
      w << " blk=";
      w.Int(blockIndex);
    }
  };
  if (const auto* s = dynamic_cast<const CDataSen*>(&e)) {
    head("LINE", s->penWidth);
    w << " p1=";
    w.Point(s->startX, s->startY) << " p2=";
    w.Point(s->endX, s->endY);
  } else if (const auto* c = dynamic_cast<const CDataEnko*>(&e)) {
    // Flag 1 is a closed circle or ellipse; 0 an arc and 2 an elliptic arc.
    head(c->fullCircle == 1 ? "CIRCLE" : "ARC", c->penWidth);
    w << " c=";
    w.Point(c->centreX, c->centreY) << " r=";
    w.Num(c->radius) << " start=";
    w.Num(c->startAngle) << " sweep=";
    w.Num(c->arcAngle) << " tilt=";
    w.Num(c->tiltAngle) << " flat=";
    w.Num(c->flatness) << " full=";
    w.Int(c->fullCircle);
  } else if (const auto* t = dynamic_cast<const CDataMoji*>(&e)) {
    // The text's own header value takes the place of the pen width here.
    head("TEXT", t->textHeaderValue);
    TextFields(w, *t);
  } else if (const auto* d = dynamic_cast<const CDataSunpou*>(&e)) {
    head("DIM", d->penWidth);
    w << " line=";
    w.Point(d->line.startX, d->line.startY) << "-";
    w.Point(d->line.endX, d->line.endY) << " line_grp=";
    w.Int(d->line.curveNumber) << " text_grp=";
    w.Int(d->text.curveNumber) << " point_grp=";
    // Of the four points, the first one's group number alone is written.
    w.Int(d->points[0].curveNumber) << " sxf=";
    w.Int(d->sxfMode);
    // The extension lines, the two reference points and the two end marks
    // (arrows), as the file holds them.
    const CDataSen* extensions[2] = {&d->auxLine1, &d->auxLine2};
    for (int i = 0; i < 2; ++i) {
      w << " ext" << std::to_string(i + 1) << "=";
      w.Point(extensions[i]->startX, extensions[i]->startY) << "-";
      w.Point(extensions[i]->endX, extensions[i]->endY);
    }
    for (int i = 0; i < 2; ++i) {
      w << " ref" << std::to_string(i + 1) << "=";
      w.Point(d->points[i].x, d->points[i].y);
    }
    for (int i = 0; i < 2; ++i) {
      // Points 0 and 1 are the reference points and 2 and 3 the end marks, so "arrow1" is
      // points[2].
      const CDataTen& mark = d->points[i + 2];
      const std::string n = std::to_string(i + 1);
      w << " arrow" << n << "=";
      w.Point(mark.x, mark.y) << " arrow" << n << "_code=";
      w.Int(mark.pointCode) << " arrow" << n << "_angle=";
      w.Num(mark.angle) << " arrow" << n << "_scale=";
      w.Num(mark.scale);
    }
    TextFields(w, d->text);
  } else if (const auto* p = dynamic_cast<const CDataTen*>(&e)) {
    head("POINT", p->penWidth);
    w << " p=";
    w.Point(p->x, p->y) << " temp=";
    w.Int(p->temporary) << " code=";
    w.Int(p->pointCode) << " angle=";
    w.Num(p->angle) << " scale=";
    w.Num(p->scale);
  } else if (const auto* so = dynamic_cast<const CDataSolid*>(&e)) {
    head("SOLID", so->penWidth);
    for (int i = 0; i < 4; ++i) {
      w << " p" << std::to_string(i + 1) << "=";
      w.Point(so->corners[i].x, so->corners[i].y);
    }
    char rgb[24];
    // Padded to eight hexadecimal digits: a value of 255 prints as 0x000000ff.
    std::snprintf(rgb, sizeof rgb, " rgb=0x%08x", static_cast<unsigned>(so->rgb));
    w << rgb;
  } else if (const auto* b = dynamic_cast<const CDataBlock*>(&e)) {
    head("BLOCK", b->penWidth);
    w << " p=";
    w.Point(b->insertX, b->insertY) << " scale=";
    w.Point(b->scaleX, b->scaleY) << " rot=";
    w.Num(b->angle) << " def=";
    // The number by which an insertion finds its definition. It can differ from the list position
    // that "blk=" and "BLOCKDEF #" show.
    w.Int(b->blockNumber);
  } else if (const auto* l = dynamic_cast<const CDataList*>(&e)) {
    // A definition met as an entity gets one line with its member count; its members are not
    // followed from here.
    head("BLOCKDEF", l->penWidth);
    w << " number=";
    w.Int(l->blockNumber) << " name=";
    w.Quoted(l->name) << " count=";
    w.Int(static_cast<long long>(l->members.size()));
  } else {
    // An entity of a class without a branch still gets a line, with its class name as the kind and
    // the common fields alone.
    head(e.ClassName(), e.penWidth);
  }
  w << "\n";
}

}  // namespace

namespace {

/// The version, the header summary, the counts per class and the block
/// definitions: everything of the listing but the entity lines.
void WriteSummary(Writer& w, const CJwwDoc& doc) {
  w << "version: ";
  w.Int(doc.jwwVersion) << "\nmemo: ";
  w.Quoted(doc.Memo) << "\npaper: ";
  w.Int(doc.PaperSize) << "\nwrite_group: ";
  w.Int(doc.WriteGroup) << "\nmax_draw_width: ";
  w.Int(doc.MaxDrawWidth) << "\nlayer_groups:\n";
  for (int g = 0; g < CJwwHeader::kGroups; ++g) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "  G%X scale=", g);
    w << buf;
    w.Num(doc.GroupDrawScale[g]) << " state=";
    w.Int(doc.GroupState[g]) << " write_layer=";
    w.Int(doc.GroupWriteLayer[g]) << " protect=";
    w.Int(doc.GroupProtect[g]) << " layer_states=";
    // The states run together in layer order: 2, 0 and 3 give "203".
    for (int l = 0; l < CJwwHeader::kLayers; ++l) w.Int(doc.LayerState[g][l]);
    w << " name=";
    w.Quoted(doc.GroupName[g]) << "\n";
  }
  w << "layer_names:\n";
  for (int g = 0; g < CJwwHeader::kGroups; ++g) {
    for (int l = 0; l < CJwwHeader::kLayers; ++l) {
      // Unnamed layers are left out, so the section may consist of its heading alone. Group 1,
      // layer 11 appears as "1-B".
      if (doc.LayerName[g][l].empty()) continue;
      char buf[16];
      std::snprintf(buf, sizeof buf, "  %X-%X ", g, l);
      w << buf;
      w.Quoted(doc.LayerName[g][l]) << "\n";
    }
  }

  // Kept apart because members are counted once per definition, however often it is inserted: five
  // insertions of a block holding two lines add 5 to the top "block=" and 2 to the inner "line=".
  Counts top, inBlocks;
  for (const auto& e : doc.entities) top.Add(*e);
  for (const auto& b : doc.blocks)
    for (const auto& m : b->members) inBlocks.Add(*m);
  w << "counts_top: ";
  top.Write(w);
  w << "counts_in_blocks: ";
  inBlocks.Write(w);
  w << "block_defs: ";
  w.Int(static_cast<long long>(doc.blocks.size())) << "\n";
  for (std::size_t i = 0; i < doc.blocks.size(); ++i) {
    w << "  #";
    w.Int(static_cast<long long>(i)) << " ";
    w.Quoted(doc.blocks[i]->name) << " entities=";
    w.Int(static_cast<long long>(doc.blocks[i]->members.size())) << "\n";
  }
}

}  // namespace

std::string DumpJwwSummary(const CJwwDoc& doc) {
  Writer w;
  WriteSummary(w, doc);
  return w.out;
}

std::string DumpJwwDocument(const CJwwDoc& doc) {
  Writer w;
  WriteSummary(w, doc);
  w << "entities:\n";
  // The -1 marks top level and leaves out "blk=".
  for (const auto& e : doc.entities) EntityLine(w, *e, -1);
  for (std::size_t i = 0; i < doc.blocks.size(); ++i) {
    const CDataList& b = *doc.blocks[i];
    w << "BLOCKDEF #";
    w.Int(static_cast<long long>(i));
    Header(w, b, b.penWidth);
    w << " referred=";
    w.Int(b.drawnFlag) << " time=";
    w.Int(b.timeStamp) << " name=";
    w.Quoted(b.name) << " count=";
    w.Int(static_cast<long long>(b.members.size())) << "\n";
    for (const auto& m : b.members) {
      w << "  ";
      // Passes the same position as in the "BLOCKDEF #" line above, so "blk=" leads back to it.
      EntityLine(w, *m, static_cast<int>(i));
    }
  }
  return w.out;
}
