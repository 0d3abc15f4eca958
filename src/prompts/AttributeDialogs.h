#pragma once
/// The dialogs of the document's attribute commands: what each shows going
/// in and yields after OK.

struct KindSelection;

/// The attribute change dialog ("属性変更"): the pen colour and line type
/// (1 to 9) the template takes, and the four boxes.  The write layer and
/// write group boxes exclude each other.
struct AttributeChangeRequest {
  int penColour = 1;
  int penStyle = 1;
  bool changeColour = false;
  bool changeLineType = false;
  bool toWriteLayer = false;
  bool toWriteGroup = false;
};

/// The dialogs of the attribute commands.  The shell answers them with its
/// Qt dialogs (src/dialogs/); tests answer with scripted values.
class AttributeDialogs {
 public:
  virtual ~AttributeDialogs() = default;
  /// Each shows its dialog modally; true on OK with the results filled in.
  virtual bool EditAttributeChange(AttributeChangeRequest& request) = 0;
  /// The kind selection dialog ("図形種類の選択"), every box unticked when
  /// it opens.
  virtual bool ChooseKinds(KindSelection& kinds) = 0;
  /// The pen colour view ("線色の設定") of an environment file it asks for.
  virtual bool ShowPenColours() = 0;
};
