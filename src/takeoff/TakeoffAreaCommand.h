#pragma once
/// The area takeoff commands (rectangle, circle or ellipse, polygon): the
/// figure is filled with translucent solids and a quantity text of the area
/// page ("name－size－…") waits in its middle; the next click moves the
/// text there with a dot on the figure's middle, a leader and an underline,
/// and the figure becomes one undo step.
///
/// The box commands take their box as the drawing commands do, by the
/// rectangle page's size flag, read at every click and preview:
/// - by corners: step 0 the first corner, step 1 the opposite corner in the
///   axes turned by the page's angle when its angle flag is set (Shift: a
///   square of the shorter side);
/// - at the page's fixed size W × H (full size): step 0 the base point,
///   step 1 a direction point; of the box centred on the base point the
///   reference point nearest the direction point becomes the centre.
/// Step 4 the text point, step 6 point B of a centre pick for it (the text
/// step of `TakeoffLineCommand`, its origin the middle of the two points
/// given).  A box without area adds nothing; the text step then waits for
/// Escape.  An area page whose × field holds no number writes nothing and
/// says so in the status bar; the box is given anew from step 0.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/DrawingInput.h"
#include "takeoff/TakeoffLineCommand.h"

class CDataMoji;
class CDataSolid;
class CTORMELINDoc;
class ToolHost;

class TakeoffAreaCommand : public TakeoffLineCommand {
 public:
  static constexpr int kTextStep = 4;
  static constexpr int kTextCentreStep = 6;

  /// A text still waiting stays where it is; step 0, the angle step 15.
  void Begin() override;
  /// Another command was chosen: a text still waiting stays where it is,
  /// one undo step with its figure.
  void OnLeave() override;
  /// Escape: at step 0 the last change of the drawing undone, at any other
  /// step back to step 0 with a waiting text left where it is (one undo
  /// step); A: the text move (33486).
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  /// The box's outline while it is given; at the text step the line
  /// between the two points, the line from their middle to the cursor and
  /// the text's box at the cursor.
  void DrawPreview(unsigned flags, int x, int y) override;

  /// The rectangle page holds a fixed size.
  bool FixedMode() const;
  /// The fixed-size box centred on `base`: the page's W and H divided by the
  /// write group's scale (1 when not positive), turned by the page's angle
  /// when its angle flag is set.
  DrawingInput::Box FixedBoxAround(GeoPoint2 base) const;
  /// The box from the start point to `end` (page angle, Shift square).
  DrawingInput::Box CornerBox(GeoPoint2 end, unsigned flags) const;

  /// Moves the waiting text to `point` (its lower-left corner, with the
  /// drawing's text base-point settings), adds a dot of radius 1 at
  /// `DotPoint`, a leader from there to the moved text and an underline
  /// under it, with the text's curve number, pen colour 1 and style 1; one
  /// undo step; step 0.  False, nothing changed, when no text waits.
  bool PlaceTextWithLeader(GeoPoint2 point);

  /// The fixed box around the base point, as last computed.
  DrawingInput::Box FixedBox;

  /// The area page's texts and what the texts are computed with.
  struct AreaPage {
    std::string name, spec, multiplier;
    /// The equipment number of the chosen size; -1 (all bits) without one.
    std::uint32_t curveNumber = 0;
    /// 1000 for the unit "ｍ", else 1.
    double unitFactor = 1.0;
    /// The write group's scale as it stands (also when not positive).
    double scale = 1.0;

    /// "name－size－", as the area's quantity text begins.
    std::string Head() const;
    /// The "×" field's value, typed at full size, in the takeoff unit with
    /// three decimals; empty when the field holds nothing but blanks.
    /// Nothing when it holds what is no number ("表示", "２＊", "2*"): no
    /// area's text is written with it.
    std::optional<std::string> MultiplierFigure() const;
  };
  /// The area page of `tools`, the write group's scale of `doc`; the name
  /// and size without trailing blanks when `trim`.
  static AreaPage ReadAreaPage(ToolHost& tools, const CTORMELINDoc& doc, bool trim);
  /// The × field's figure (`AreaPage::MultiplierFigure`), as each area
  /// command reads it before it writes.  Nothing when the field holds no
  /// number, and the status bar says so, naming the field and what it
  /// holds as the riser's value is named: <<×の「２＊」を数値として読めません>>.
  static std::optional<std::string> ReadMultiplierFigure(const AreaPage& page);

 protected:
  TakeoffAreaCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);

  /// Reads the rectangle page: in the fixed-size mode the fixed box around
  /// the start point and the fixed-size prompts, else the corner prompts;
  /// then the prompt of the current step again.
  void SetFixedRect();
  /// Replaces the prompt list for the mode.
  virtual void SetModePrompts(bool fixed) = 0;
  /// Appends the figure of the box and its text (`fixed`: placed by
  /// direction at the page's size); nothing for a box without area, and
  /// nothing when the area page makes no text (`Refused`, told in the
  /// status bar).
  virtual Written AddArea(const DrawingInput::Box& box, bool fixed) {
    (void)box, (void)fixed;
    return Written::NothingMeasured;
  }
  /// The outline of the box's figure in the preview (the rectangle here).
  virtual std::vector<std::vector<GeoPoint2>> Outline(const DrawingInput::Box& box) const;
  /// Where the dot goes: here the centre of the waiting text's box before
  /// it moves (the figure's middle).
  virtual GeoPoint2 DotPoint(const CDataMoji& waiting) const;
  /// The edge the text-step preview shows: here the line between the two
  /// points given.
  virtual void PreviewEdge(const CDataMoji& waiting, GeoPoint2& from, GeoPoint2& to) const;

  void StartTaken() override { SetFixedRect(); }
  GeoPoint2 EndWithRules(GeoPoint2 end, unsigned flags) const override;
  void Measured(const CDataSen& line, const std::string& riserText, bool riser) override;
  void SamePointPicked(unsigned flags) override;
  bool PlaceTextAt(GeoPoint2 point) override { return PlaceTextWithLeader(point); }

  /// The area page's name and size without trailing blanks when `trim`.
  AreaPage ReadAreaPage(bool trim) const;
  /// Appends a translucent solid with these corners (the pen template's
  /// colour with the fill transparency, pen colour 10, the write layer)
  /// without an undo step.
  CDataSolid* AddFillSolid(const GeoPoint2 (&corners)[4]);
  /// Appends `entity` with the pen template on the write layer without an
  /// undo step.
  CData* AddWithCurrentPen(std::unique_ptr<CData> entity);
  /// Appends the quantity text on the write layer without an undo step,
  /// copies it to the quantity-text template and lets it wait.
  CDataMoji* AddQuantityText(std::unique_ptr<CDataMoji> text);

 private:
  /// The figure from the start point and the end point (corner mode) or
  /// the direction point (fixed size); then the text step, or step 0 when
  /// the area page makes no text.
  void BuildArea();
};
