#pragma once
/// The document's commands that change the texts of the drawing as a
/// whole: whole-text and substring replacement, fonts, character widths,
/// spacing and the size steps.  Each asks its values through the life
/// cycle's text dialogs (without them it does nothing), runs one document
/// operation, and takes one undo step, marked modified, only when a text
/// changed.

class CJwwDoc;
class DrawingLifecycle;

/// "文字列(&S)...": selected shown texts equal to the search text take the
/// replacement.
void OnReplaceTexts(DrawingLifecycle& life);
/// "単語(&T)...": every occurrence of the search text in selected shown
/// texts is replaced.
void OnReplaceWords(DrawingLifecycle& life);
/// "フォント(&F)...": every text takes the chosen font, except the fonts
/// checked to keep.
void OnReplaceFonts(DrawingLifecycle& life);
/// "種類(&K)...": every text is converted in the chosen mode; the status
/// line tells how many texts changed.
void OnConvertCharacterKinds(DrawingLifecycle& life);
/// "間隔(&D)...": every text takes the spacing typed as an expression; an
/// invalid expression is refused with a message.
void OnSetTextSpacing(DrawingLifecycle& life);
/// "文字拡大(&U)..." and "文字縮小(&N)...": the selected texts grow or
/// shrink by 1 mm in width and height.
void OnEnlargeTexts(DrawingLifecycle& life);
void OnShrinkTexts(DrawingLifecycle& life);

/// The enable rules of these commands.
bool HasEntities(const CJwwDoc& doc);
bool HasSelectedEntity(const CJwwDoc& doc);
