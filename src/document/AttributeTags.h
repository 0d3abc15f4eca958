#pragma once
/// The document command that converts the attribute tags of a drawing of
/// an earlier generation (`CJwwDoc::ConvertAttributeTags`).

class DrawingLifecycle;

/// Command "TIRVEN属性又はVESKAR寸法属性をVESKAR2属性に変換する": converts
/// with the frame's saved sub-item row count; when something was converted
/// it is one undo level and the box "属性変換をしました。" says so.  Returns
/// the conversion's result.
int OnConvertAttributeTags(DrawingLifecycle& life);
