#pragma once
/// Titles, prompts and preset names of the input boxes that rename the
/// write group and the write layer.

#include <string>
#include <vector>

extern const char* const kGroupNameTitle;
extern const char* const kGroupNamePrompt;
extern const char* const kLayerNameTitle;
extern const char* const kLayerNamePrompt;

/// The 30 preset group names, in their order.
const std::vector<std::string>& GroupNamePresets();
/// The 155 preset layer names in their order, trades separated by lines of
/// hyphens (duplicates included).
const std::vector<std::string>& LayerNamePresets();
