// What the main window's help menu needs of a help window: to show it.
#pragma once

namespace zaman {

class HelpWindow {
public:
    virtual ~HelpWindow() = default;
    // Shows the window centred on the desktop, or brings it to the front when shown.
    virtual void present() = 0;
};

// The five windows of the menu "Yardım", in its order.
enum class HelpTopic { Questions, Usage, Programmer, Version, OtherPrograms };
inline constexpr int kHelpTopics = 5;

}  // namespace zaman
