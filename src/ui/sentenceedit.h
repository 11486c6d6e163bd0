// A one-line edit box that keeps its selection, and shows it, while another control has
// the focus: the sentence box, whose selection "Tümünü Seç" makes and "Kopyala" copies.
#pragma once

#include <QLineEdit>

namespace ui {

class SentenceEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit SentenceEdit(QWidget *parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

}  // namespace ui
