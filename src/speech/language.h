// The languages the tutor speaks.
#pragma once

namespace speech {

enum class Language { English, Turkish };

}  // namespace speech
