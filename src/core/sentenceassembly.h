// Joining the slots of a sentence pattern into one line of English.
#pragma once

#include "catalogue.h"

#include <QString>
#include <functional>
#include <optional>

namespace core {

// The texts of `pattern`'s slots from left to right, exactly as they stand, with one space
// between neighbours: n slots always give n − 1 spaces, so an empty slot leaves two spaces
// in a row, or a space at an end. Nothing else is added or changed.
QString joinPattern(const PatternSpec &pattern, const std::function<QString(int slotId)> &slotText);

// Whether translating is offered after a join on tense page `tense`: only for the first
// page (Simple Present). std::nullopt (no change) when no tense page is current.
std::optional<bool> translationOffered(int tense);

}  // namespace core
