// The five windows of the menu "Yardım": four fixed texts and a local page. They are
// created hidden after the main window and live as long as it does; closing one hides it.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QTextBrowser;

namespace help {

// The menu's items, in its order.
enum class HelpTopic { Questions, Usage, Programmer, Version, OtherPrograms };
inline constexpr int kHelpTopics = 5;

// A help window as the menu uses it.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // Shows the window centred on the desktop, or brings it to the front when shown.
    virtual void present();

protected:
    void showEvent(QShowEvent *event) override;
};

struct TextWindowSpec {
    const char *objectName;
    const char *title;
    int width, height;
    const char *memoName;
    const char *text;
    bool verticalScrollBar;
};

// A window that shows one fixed text in a read-only box at its top left corner.
class TextHelpWindow : public HelpWindow {
    Q_OBJECT

public:
    explicit TextHelpWindow(const TextWindowSpec &spec);
};

// The page "program.htm" of a folder, in a view that loads local files only and runs no
// script; it is read again at every showing. Without one there, the tutor's own page from
// `ownPagesFolder`; without that either, a short notice. The folder is kept in the hidden
// label "nere".
class OtherProgramsWindow : public HelpWindow {
    Q_OBJECT

public:
    explicit OtherProgramsWindow(const QString &folder, const QString &ownPagesFolder = QString());
    void present() override;  // reads the page, then shows the window
    QString folder() const;

private:
    void readPage();
    QLabel *m_folder;
    QString m_ownPagesFolder;
    QTextBrowser *m_view;
};

// The five windows, created hidden in the order Formkullan, Formozgec, Formsss, Formsurum,
// Formdiger; "program.htm" is looked for in `otherProgramsFolder`, then in `ownPagesFolder`.
class HelpWindows {
public:
    explicit HelpWindows(const QString &otherProgramsFolder, const QString &ownPagesFolder = QString());
    void present(HelpTopic topic);
    HelpWindow *window(HelpTopic topic) const { return m_byTopic[std::size_t(topic)]; }
    // The windows in the order they were created.
    const std::array<std::unique_ptr<HelpWindow>, kHelpTopics> &all() const { return m_windows; }

private:
    std::array<std::unique_ptr<HelpWindow>, kHelpTopics> m_windows;
    std::array<HelpWindow *, kHelpTopics> m_byTopic{};
};

}  // namespace help
