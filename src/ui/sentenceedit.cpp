// QLineEdit drops its selection when it loses the focus; this one puts it back.
#include "sentenceedit.h"

namespace ui {

SentenceEdit::SentenceEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // Paint the selection the same with and without the focus.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
}

void SentenceEdit::focusOutEvent(QFocusEvent *event)
{
    const int start = selectionStart();
    const int length = selectionLength();
    const int cursor = cursorPosition();
    QLineEdit::focusOutEvent(event);
    if (start >= 0 && length > 0) {
        // Restore with the cursor at the end it was at, so a later Shift+arrow extends it.
        if (cursor == start)
            setSelection(start + length, -length);
        else
            setSelection(start, length);
    }
}

}  // namespace ui
