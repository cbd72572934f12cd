#pragma once
// The whole text of an asset file ("dialogue/opening_talk.xml"); "" when it cannot be read, which the
// readers of the text treat as a document without entries.
#include <string>
#include <string_view>

std::string read_asset_text(std::string_view relative_path);
